#pragma once
// One page of the global leaderboard: its rows in answer order, and the paging.
#include "slots/tournament/GlobalLeaderboardData.h"
#include <memory>
#include <optional>

namespace hv {

struct GlobalLeaderBoardList : Page {
    std::optional<ListItems> LeaderBoardList;

    /// Nothing for missing text or JSON without keys.
    static std::shared_ptr<GlobalLeaderBoardList> ParseGlobalData(std::string_view text);
};

} // namespace hv
