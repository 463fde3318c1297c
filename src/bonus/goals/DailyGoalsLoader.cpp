/*
 * Fetches a quest group and hands it to the pop-up named in the slot configuration. Both static
 * entry points go through Request, with or without an id, and the response comes back to Answer.
 * Initialising this file also installs the hook that opens the goals from a server alert.
 */
#include "bonus/goals/DailyGoalsLoader.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "bonus/goals/QuestRequet.h"
#include "engine/Object.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"
#include "slots/machine/SlotNeighbours.h"

namespace hv {

// Makes a new loader on each call. It has to be owned by a shared_ptr, because Request calls
// shared_from_this.
std::shared_ptr<DailyGoalsLoader> DailyGoalsLoader::GetInstance() { return std::make_shared<DailyGoalsLoader>(); }

void DailyGoalsLoader::GetDailyGoals() { GetInstance()->Request(std::nullopt); }

void DailyGoalsLoader::GetQuest(const std::string& id) { GetInstance()->Request(id); }

void DailyGoalsLoader::Request(const std::optional<std::string>& id) {
    // The callback's copy keeps the loader alive until the response arrives, as the entry points
    // drop theirs at once.
    auto self = shared_from_this();
    QuestRequet::GetQuest(id, QuestType::GROUP,
                          ServerCall::Busy(HTTPResponseDelegate::Function(
                              [self](const HTTPResponse& response) { self->Answer(response); })))
        ->SendReq();
}

void DailyGoalsLoader::Answer(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        auto group = GroupQuest::Parse(response.responseData);
        if (!group || group->QuestList->empty()) return;
        auto config = SlotPopupConfig::Current();
        if (!config || config->_DailyQuest.empty()) return;
        Ref<Object> popup = SlotPopupConfig::Show(config->_DailyQuest.name);
        if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
            handler->SetAsset({}, Args{Value(group)});
        return;
    }
    // Any other status ends the request without an alert.
    if (response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError)
        SlotNeighbours::Get().ShowAlert(response.alertinfo, {});
}

namespace {
// A server alert's daily-goals button opens them from wherever the player is.
const bool kWired = [] {
    NetNeighbours::Get().openDailyGoals = [] { DailyGoalsLoader::GetDailyGoals(); };
    return true;
}();
} // namespace

} // namespace hv
