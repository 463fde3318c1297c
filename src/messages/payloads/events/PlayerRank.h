#pragma once
// One row of a tournament leaderboard. Built only by Parse; texts unless noted.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

struct PlayerRank : ListItemData {
    std::string imgurl, name, rank, score, pays, userUuid, level, vipimg, avOutLine;
    bool currentuser = false, IsFriend = false, IsLiked = false;
    bool IsEnableAddAsFriend = false, IsShowAddAsFriend = false; // only when given
    bool IsUnderMoneyLine = false;                               // set by the board

    /// Nothing for an absent or empty node.
    static std::shared_ptr<PlayerRank> Parse(const Json& node);
};

} // namespace hv
