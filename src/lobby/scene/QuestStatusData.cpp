/*
 * Builds quest progress records from JSON and registers a factory for them under their type name.
 * The registration runs during static initialisation, so no code has to call it.
 */
#include "lobby/scene/QuestStatusData.h"
#include "app/core/GorvikUtils.h"

namespace hv {

namespace {
// Notifications name their payload's class: the quest notification builds this record from its data.
[[maybe_unused]] const bool kRegistered = [] {
    GorvikUtils::RegisterType(QuestStatusData::kTypeName, [](const Args& a) -> std::shared_ptr<Record> {
        // The payload is taken from the last argument; no arguments, or a last one that isn't
        // Json, gives no record.
        auto last = a.Empty() ? std::nullopt : a.At<Json>(a.Size() - 1);
        return last ? QuestStatusData::Parse(*last) : nullptr;
    });
    return true;
}();
} // namespace

std::shared_ptr<QuestStatusData> QuestStatusData::Parse(const Json& data) {
    // An empty object is refused too, so a notice without data doesn't become a record of 0 out of
    // 0.
    if (!data.IsObject() || !data.HasMembers()) return nullptr;
    auto status = std::make_shared<QuestStatusData>();
    status->QuestId = data["id"].Text();
    status->GameId = data["gameId"].Text();
    status->Complete = static_cast<int>(data["complete"].Int());
    status->Total = static_cast<int>(data["total"].Int());
    status->Message = data["msg"].Text();
    return status;
}

} // namespace hv
