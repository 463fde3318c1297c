#pragma once
// The progress of a spin-for-win quest: its id and game, spins done of all, its line and its own detail.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/notifications/NotificationContent.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct QuestStatusData : Record {
    std::optional<std::string> QuestId, GameId, Message;
    int Complete = 0, Total = 0;
    std::shared_ptr<NotificationDetail> Detail;
    explicit QuestStatusData(const Json& data);
};

} // namespace hv
