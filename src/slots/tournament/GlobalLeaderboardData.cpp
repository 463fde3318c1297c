/*
 * Fills one leaderboard row from JSON text, copying just the keys that are present and leaving the
 * defaults for the rest.
 */
#include "slots/tournament/GlobalLeaderboardData.h"

namespace hv {

std::shared_ptr<GlobalLeaderboardData> GlobalLeaderboardData::Parse(std::string_view text, int i) {
    if (text.empty()) return nullptr;
    auto row = std::make_shared<GlobalLeaderboardData>();
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return row;
    row->index = i;
    // Checks for the key first, so an absent one leaves its string empty: a row without "lvl" ends
    // with an empty level.
    auto copy = [&node](std::string_view key, std::string& out) {
        if (node.Has(key)) out = node[key].Text();
    };
    copy("name", row->userName);
    copy("imgurl", row->imageUrl);
    copy("vipImg", row->vip);
    copy("rank", row->userRank);
    copy("score", row->userChips);
    copy("id", row->userID);
    copy("lvl", row->level);
    copy("avOutLine", row->avOutLine);
    if (node.Has("currentuser")) row->currentUser = node["currentuser"].Bool();
    if (node.Has("friend")) row->isFriend = node["friend"].Bool();
    return row;
}

} // namespace hv
