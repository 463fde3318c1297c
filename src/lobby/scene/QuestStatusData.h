#pragma once
// The player's progress in a spin quest, as the server's quest notification carries it: {"questId", "gameId",
// "complete", "total", "msg"}. Tall cards, banners and tiles of the quest's game show it.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct QuestStatusData : Record {
    static constexpr const char* kTypeName = "QuestStatusData";
    int Complete = 0;
    int Total = 0;
    std::string GameId, QuestId, Message;
    /// Complete / Total, 0 when the total is 0.
    float Progress() const { return Total > 0 ? static_cast<float>(Complete) / static_cast<float>(Total) : 0.f; }
    static std::shared_ptr<QuestStatusData> Parse(const Json& data);
};

} // namespace hv
