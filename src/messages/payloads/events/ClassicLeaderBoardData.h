#pragma once
// A classic leaderboard: its ranked rows (an empty row object gives an empty entry). Absent without rows.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/payloads/events/ClassicPlayerRank.h"
#include <memory>
#include <optional>
#include <vector>

namespace hv {

struct ClassicLeaderBoardData : Record {
    std::optional<std::vector<std::shared_ptr<ClassicPlayerRank>>> ranks;
    explicit ClassicLeaderBoardData(const Json& data);
};

} // namespace hv
