#pragma once
// One row of a tournament ranking as the server pushes it: the player, the rank, the score and the prize.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

struct PlayerRank : ListItemData {
    /// The row type of the money line that the panels insert into a ranking.
    static constexpr const char* kMoneyLineType = "ML";

    std::string imgurl, name, rank, score, pays, userUuid, level, vipimg, avOutLine;
    bool currentuser = false;
    bool IsUnderMoneyLine = false;
    bool IsFriend = false;
    bool IsLiked = false;
    bool IsEnableAddAsFriend = false;
    bool IsShowAddAsFriend = false;

    /// Nothing for an absent node or one without members.
    static std::shared_ptr<PlayerRank> Parse(const Json& node);
    /// The money-line row: no data, row type "ML".
    static std::shared_ptr<PlayerRank> MoneyLine();
};

} // namespace hv
