#pragma once
// A tournament ranking as pushed by the server (live ranks, or the winners at the end): the tournament, its prize
// pool, the money line's place and the rows. Rows 0 to mlindex are above the money line (they win a prize).
#include "base/Json.h"
#include "slots/tournament/PlayerRank.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct LeaderBoardData : Record {
    std::string tourName, prizepool, cs, id, type;
    int totalPlayerCount = 0;
    int mlindex = 0;
    /// None when "ranks" is missing or empty.
    std::optional<std::vector<std::shared_ptr<PlayerRank>>> Ranks;

    explicit LeaderBoardData(const Json& node);
    bool HasRows() const { return Ranks && !Ranks->empty(); }
};

} // namespace hv
