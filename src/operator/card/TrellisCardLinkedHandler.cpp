/*
 * Shows the answer to a card attach and passes the new balances on when the pop-up closes.
 * SetAsset fills the labels and stores the balance texts; OnClickClose broadcasts those that are
 * not empty and destroys the pop-up.
 */
#include "operator/card/TrellisCardLinkedHandler.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "operator/OperatorPopups.h"

namespace hv {

HV_COMPONENT(TrellisCardLinkedHandler);

void TrellisCardLinkedHandler::Describe(Class<TrellisCardLinkedHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblReward", &TrellisCardLinkedHandler::lblReward);
    c.Field("lblLinkMessage", &TrellisCardLinkedHandler::lblLinkMessage);
    c.Field("lblCardName", &TrellisCardLinkedHandler::lblCardName);
    c.Field("chipIcon", &TrellisCardLinkedHandler::chipIcon);
    c.Field("rewardGroup", &TrellisCardLinkedHandler::rewardGroup);
    c.Method("OnClickClose", &TrellisCardLinkedHandler::OnClickClose);
}

void TrellisCardLinkedHandler::SetAsset(Value, const Args& data) {
    // Without an attach answer as the first item, the pop-up stays as its template made it.
    auto reply = data.Empty() ? nullptr : data[0].As<AttachTrellisCardResponse>();
    if (!reply) return;
    if (lblLinkMessage && !reply->message.empty()) lblLinkMessage->SetText(reply->message);
    if (rewardGroup) rewardGroup->SetActive(!reply->purchased.empty());
    if (lblReward && !reply->purchased.empty()) lblReward->SetText(reply->purchased);
    if (lblCardName && reply->card) lblCardName->SetText(reply->card->rankName);
    chipBalance = reply->balance;
    loyaltyBalance = reply->coins;
}

void TrellisCardLinkedHandler::OnClickClose() {
    // A click and PopupTurnedOff both end here, so the flag keeps the balances from being
    // broadcast twice.
    if (mClosed) return;
    mClosed = true;
    const double now = Engine::Get().GetClock().RealSinceStart();
    // The broadcasts come before Destroy, because the chip update is built from chipIcon. An empty
    // balance text is skipped, so the answer's missing figure is not announced.
    if (!chipBalance.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance,
                                           Args{Value(operatorui::ChipsFrom(chipBalance, chipIcon))});
    if (!loyaltyBalance.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance,
                                           Args{Value(BalanceUpdate::Of(loyaltyBalance, now))});
    Destroy(Owner());
}

} // namespace hv
