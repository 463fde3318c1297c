/*
 * Copies the pushed JSON of one ranked player into a row and makes the money-line marker row. The
 * row's index and its side of the money line are left at their defaults here; LeaderBoardData sets
 * them afterwards.
 */
#include "slots/tournament/PlayerRank.h"

namespace hv {

std::shared_ptr<PlayerRank> PlayerRank::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<PlayerRank>();
    row->imgurl = node["imgurl"].Text();
    row->name = node["name"].Text();
    row->rank = node["rank"].Text();
    row->score = node["score"].Text();
    row->pays = node["pays"].Text();
    row->currentuser = node["currentuser"].Bool();
    row->userUuid = node["id"].Text();
    row->level = node["lvl"].Text();
    row->vipimg = node["vipImg"].Text();
    row->avOutLine = node["avOutLine"].Text();
    row->IsFriend = node["friend"].Bool();
    row->IsLiked = node["like"].Bool();
    // The two button flags are read only when sent, and stay false otherwise.
    if (node.Has("enableAddBtn")) row->IsEnableAddAsFriend = node["enableAddBtn"].Bool();
    if (node.Has("showAddBtn")) row->IsShowAddAsFriend = node["showAddBtn"].Bool();
    return row;
}

std::shared_ptr<PlayerRank> PlayerRank::MoneyLine() {
    auto row = std::make_shared<PlayerRank>();
    row->SetListViewItemType(kMoneyLineType);
    return row;
}

} // namespace hv
