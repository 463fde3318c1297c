#pragma once
// A tournament's leaderboard: its name, players, prize pool and the ranked rows. Rows 0 to the money-line index
// (inclusive) are above the money line. Without rows (or with an empty list) Ranks stays absent.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/payloads/events/PlayerRank.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct LeaderBoardData : Record {
    std::string tourName, prizepool, cs, id, type;
    int totalPlayerCount = 0, mlindex = 0;
    /// A row that does not parse stays an empty entry.
    std::optional<std::vector<std::shared_ptr<PlayerRank>>> Ranks;
    explicit LeaderBoardData(const Json& data);
};

} // namespace hv
