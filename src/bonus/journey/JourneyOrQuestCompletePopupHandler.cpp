/*
 * Reads the reward out of the notification's JSON, broadcasts the loyalty and chip balances found
 * there, and writes the purchased chips on the label. Each part is optional and handled by itself.
 */
#include "bonus/journey/JourneyOrQuestCompletePopupHandler.h"

#include "app/core/BalanceUpdate.h"
#include "engine/widgets/Label.h"
#include "messages/notifications/RewardInfoData.h"

namespace hv {

HV_COMPONENT(JourneyOrQuestCompletePopupHandler);

void JourneyOrQuestCompletePopupHandler::Describe(Class<JourneyOrQuestCompletePopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("lblReward", &JourneyOrQuestCompletePopupHandler::lblReward);
}

void JourneyOrQuestCompletePopupHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (!data || !data->IsObject()) return;
    const RewardInfoData reward(*data);
    // Both balances are stamped with the time the notification arrived, not the time this pop-up
    // is filled.
    const double received = mNotification->ReceivedTime;
    if (reward.loyaltyData && reward.loyaltyData->balance)
        SetBroadcastMessage(BroadcastKeys::LoyaltyBalance,
                            Value(BalanceUpdate::Of(*reward.loyaltyData->balance, received)));
    if (reward.chipsData && reward.chipsData->balance)
        SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(BalanceUpdate::Of(*reward.chipsData->balance, received)));
    // An amount that is not a number shows as 0; a missing amount leaves the label untouched.
    if (reward.chipsData && reward.chipsData->purchased)
        SetText(lblReward, FormatGrouped(ParseNumber(*reward.chipsData->purchased).value_or(0)));
}

} // namespace hv
