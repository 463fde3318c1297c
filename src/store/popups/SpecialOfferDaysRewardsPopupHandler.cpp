/*
 * Turns a tap on the offer's buy button into a chip purchase with the button's promotion code.
 * HandleAction checks the action, points the engine's outcomes at this pop-up and starts the
 * purchase; each of the three outcomes then closes the offer.
 */
#include "store/popups/SpecialOfferDaysRewardsPopupHandler.h"
#include "messages/AlertDialog.h"
#include "messages/notifications/INotificationPopupListener.h"
#include "net/AlertDialogInfo.h"
#include "store/purchase/InAppPurchase.h"

namespace hv {

HV_COMPONENT(SpecialOfferDaysRewardsPopupHandler);

void SpecialOfferDaysRewardsPopupHandler::Describe(Class<SpecialOfferDaysRewardsPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
}

// True means the tap was handled here. False comes back before anything has changed: for another
// button type, a missing action, content that is no object or a "vid" other than kBuyChips.
bool SpecialOfferDaysRewardsPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                       const std::string& buttonType) {
    if (buttonType != ActionType::Button) return false;
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    if (!action || !action->content.IsObject() || action->content["vid"].Text() != kBuyChips) return false;
    // The listener lets go of the view controller before the purchase starts; the store takes a
    // hold of its own when it is filled.
    if (auto* listener = NotificationPopupListeners()) listener->ReleaseViewController();
    using Self = SpecialOfferDaysRewardsPopupHandler;
    InAppPurchase& engine = InAppPurchase::Instance();
    // Assigned before Init, so an outcome reported during that call already finds this pop-up. The
    // store registers in the same slots, and the last one to assign hears the outcome.
    engine.paymentInit = Callback<int, std::string>::Bind(this, &Self::PaymentInitSuccess);
    engine.paymentInitFailed = Callback<int, std::shared_ptr<AlertDialogInfo>>::Bind(this, &Self::PaymentInitFailed);
    engine.paymentCompleted = Callback<int, std::string>::Bind(this, &Self::PaymentCompleted);
    engine.Init(TransactionType::BUY_CHIP, TransactionMethod::BUY_CHIP, {}, action->content["prid"].Text());
    return true;
}

void SpecialOfferDaysRewardsPopupHandler::PaymentInitSuccess(int, std::string) { ClosePopup(); }

void SpecialOfferDaysRewardsPopupHandler::PaymentInitFailed(int, std::shared_ptr<AlertDialogInfo> aInfo) {
    // A failure without an alert closes the offer silently.
    if (aInfo) AlertDialog::CreateServerAlert(aInfo);
    ClosePopup();
}

void SpecialOfferDaysRewardsPopupHandler::PaymentCompleted(int, std::string) { ClosePopup(); }

} // namespace hv
