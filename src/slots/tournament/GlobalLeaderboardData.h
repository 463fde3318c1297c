#pragma once
// One row of the global leaderboard: a player ranked by chips.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

struct GlobalLeaderboardData : ListItemData {
    std::string userName, imageUrl, vip, userRank, userChips, userID, level, avOutLine;
    bool currentUser = false;
    bool isFriend = false;

    /// Nothing only for missing text; a text without keys gives an empty row at index 0.
    static std::shared_ptr<GlobalLeaderboardData> Parse(std::string_view text, int i);
};

} // namespace hv
