/*
 * Builds one leaderboard row from its node; ClassicLeaderBoardData stores the result as it comes,
 * null included.
 */
#include "messages/payloads/events/ClassicPlayerRank.h"

namespace hv {

std::shared_ptr<ClassicPlayerRank> ClassicPlayerRank::Parse(const Json& node) {
    // An array or a plain value also gives null, so test a row before use.
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<ClassicPlayerRank>();
    row->imgurl = node["imgurl"].Text();
    row->name = node["name"].Text();
    row->lvl = node["lvl"].Text();
    row->isFriend = node["friend"].Bool();
    row->balance = node["balance"].Text();
    row->userUuid = node["id"].Text();
    row->currentuser = node["currentuser"].Bool();
    return row;
}

} // namespace hv
