/*
 * Reads a quest's progress; texts that were not sent stay unset, while counts that were not sent
 * become 0.
 */
#include "messages/payloads/events/QuestStatusData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<QuestStatusData>("QuestStatusData");

QuestStatusData::QuestStatusData(const Json& data) {
    if (!data.IsPresent()) return;
    QuestId = TextIfPresent(data, "id");
    GameId = TextIfPresent(data, "gameId");
    Complete = IntIfPresent(data, "complete");
    Total = IntIfPresent(data, "total");
    Message = TextIfPresent(data, "msg");
    // Detail stays null without the key and otherwise takes whatever Parse returns.
    if (data.Has("detail")) Detail = NotificationDetail::Parse(data["detail"]);
}

} // namespace hv
