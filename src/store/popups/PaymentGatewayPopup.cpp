/*
 * Offers two payment buttons and passes one outcome, a chosen provider or a close, to the purchase
 * engine. SetAsset stores the engine and the provider list, and OnFirstFrame then turns on the
 * buttons that the list names. Both clicks go through Choose; mDone is shared with the close path,
 * so a second tap or a close after a choice does nothing.
 */
#include "store/popups/PaymentGatewayPopup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "store/purchase/IPaymentGateway.h"
#include "store/purchase/PaymentProvider.h"

namespace hv {

HV_COMPONENT(PaymentGatewayPopup);

void PaymentGatewayPopup::Describe(Class<PaymentGatewayPopup>& c) {
    c.Extends<AssetParser>();
    c.Field("_PayPal", &PaymentGatewayPopup::_PayPal);
    c.Field("_CreditCard", &PaymentGatewayPopup::_CreditCard);
    c.Method("OnClickPayPal", &PaymentGatewayPopup::OnClickPayPal);
    c.Method("OnClickCreditCard", &PaymentGatewayPopup::OnClickCreditCard);
    c.Method("OnClickClose", &PaymentGatewayPopup::OnClickClose);
}

IPaymentGateway* PaymentGatewayPopup::Handler() const {
    return mHandler ? dynamic_cast<IPaymentGateway*>(mHandler.Get()) : nullptr;
}

void PaymentGatewayPopup::ResetAllButton() {
    for (const Ref<Button>& button : {_PayPal, _CreditCard})
        if (button) button->SetInteractable(false);
}

void PaymentGatewayPopup::SetAsset(Value target, const Args& data) {
    ResetAllButton();
    const auto* ref = target.Get<Ref<Component>>();
    // The target must implement IPaymentGateway. Otherwise nothing is stored, and both buttons
    // stay disabled because mList is still empty on the first frame.
    if (!ref || !*ref || !dynamic_cast<IPaymentGateway*>(ref->Get())) {
        LogWarning("store", "Hanler No Available");
        return;
    }
    mHandler = *ref;
    const PaymentGatewayList* list = data.Size() == 1 ? data[0].Get<PaymentGatewayList>() : nullptr;
    if (!list) return;
    // Handler() cannot be null here, since the same reference passed the cast above.
    if (list->empty()) return Handler()->OnError("No items to fill");
    mList = *list;
}

void PaymentGatewayPopup::OnFirstFrame() {
    ResetAllButton();
    Offer(mList);
}

void PaymentGatewayPopup::Offer(const PaymentGatewayList& list) {
    for (const auto& entry : list) {
        if (!entry || !entry->Provider) continue;
        // A provider that matches neither constant gives an empty Ref and is skipped, so an
        // unknown entry does not stop the ones after it.
        Ref<Button> button = *entry->Provider == PaymentProvider::WEB_PAY     ? _PayPal
                             : *entry->Provider == PaymentProvider::BRAINTREE ? _CreditCard
                                                                              : Ref<Button>();
        if (!button) continue;
        button->SetInteractable(true);
        // Without a name the button keeps the caption it already has.
        if (entry->DisplayName && !entry->DisplayName->empty())
            SetText(button->Owner()->GetInChildren<Label>(true), *entry->DisplayName);
    }
}

void PaymentGatewayPopup::Choose(const char* provider) {
    if (mDone || !Handler()) return;
    mDone = true;
    // Fetched before Destroy, so that the call after it reads no member of a pop-up that is going
    // away.
    IPaymentGateway* handler = Handler();
    Destroy(Owner());
    handler->OnClickPaymentButton(provider);
}

void PaymentGatewayPopup::OnClickPayPal() { Choose(PaymentProvider::WEB_PAY); }

void PaymentGatewayPopup::OnClickCreditCard() { Choose(PaymentProvider::BRAINTREE); }

void PaymentGatewayPopup::OnClickClose() {
    if (mDone) return;
    mDone = true;
    IPaymentGateway* handler = Handler();
    Destroy(Owner());
    // Unlike Choose, closing works without a handler: the pop-up still goes, and nobody is told.
    if (handler) handler->OnClickClose();
}

} // namespace hv
