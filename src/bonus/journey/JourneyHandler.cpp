/*
 * Fetches one journey by id behind a busy dialog, then turns the answer into a pop-up or an alert.
 * The callback is static and touches no member, so it does not depend on the component that sent
 * the request.
 */
#include "bonus/journey/JourneyHandler.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "bonus/goals/QuestRecords.h"
#include "bonus/goals/QuestRequet.h"
#include "engine/Object.h"
#include "messages/ServerCall.h"
#include "slots/machine/SlotNeighbours.h"

namespace hv {

HV_COMPONENT(JourneyHandler);

void JourneyHandler::Describe(Class<JourneyHandler>& c) { c.Method("OnClickJourney", &JourneyHandler::OnClickJourney); }

void JourneyHandler::RequestJourneyQuest(const std::string& id) {
    // The answer is shown even when the opener has gone meanwhile (a menu closed under the busy dialog).
    QuestRequet::GetQuest(id, QuestType::JOURNEY,
                          ServerCall::Busy(HTTPResponseDelegate::Function(&JourneyHandler::ShowJourney)))
        ->SendReq();
}

void JourneyHandler::ShowJourney(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        auto journey = JourneyQuest::Parse(response.responseData);
        // A success that does not parse, or has no groups, opens nothing; the pop-up is handed a
        // journey with at least one group.
        if (!journey || journey->groups.empty()) return;
        SlotPopupConfig::ShowFilled(&SlotPopupConfig::_JourneyQuest, Args{Value(journey)});
        return;
    }
    // An answer with another status ends here without a message.
    if (response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError)
        SlotNeighbours::Get().ShowAlert(response.alertinfo, {});
}

} // namespace hv
