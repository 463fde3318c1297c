/*
 * Shows one package on the payment sheet and passes the typed card number, or the cancel, to the
 * gateway that opened it. The gateway is looked up from the sheet's opener on each use. A paid
 * sheet sets mDone before it is destroyed; every other way out leaves it unset, and OnDestroyed
 * turns that into a cancel.
 */
#include "store/gateway/PaymentSheetHandler.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "store/gateway/IAPPluginBraintree.h"
#include "store/products/ProductInfo.h"

namespace hv {

HV_COMPONENT(PaymentSheetHandler);

void PaymentSheetHandler::Describe(Class<PaymentSheetHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Name", &PaymentSheetHandler::_Name);
    c.Field("_Price", &PaymentSheetHandler::_Price);
    c.Field("_Error", &PaymentSheetHandler::_Error);
    c.Field("_Card", &PaymentSheetHandler::_Card);
    c.Method("OnClickPay", &PaymentSheetHandler::OnClickPay);
    c.Method("OnClickCancel", &PaymentSheetHandler::OnClickCancel);
}

// Null when the opener handed over no component or one of another type, so callers check the
// result before use.
IAPPluginBraintree* PaymentSheetHandler::Gateway() const {
    const auto* ref = Opener().Get<Ref<Component>>();
    return ref && *ref ? dynamic_cast<IAPPluginBraintree*>(ref->Get()) : nullptr;
}

// The title wins over the product name. The symbol falls back to "$", so a price of "4.99" without
// a symbol reads "$4.99".
void PaymentSheetHandler::Show(const std::shared_ptr<ProductInfo>& product) {
    SetText(_Name, product->title.value_or(product->productname.value_or("")));
    const std::string symbol = product->CurrencySymbol.value_or("$");
    SetText(_Price, symbol + product->price.value_or(""));
    if (_Error) _Error->Owner()->SetActive(false);
}

void PaymentSheetHandler::OnClickPay() {
    IAPPluginBraintree* handler = Gateway();
    if (!handler || !_Card) return;
    if (!handler->SubmitCard(_Card->Text())) {
        if (_Error) _Error->Owner()->SetActive(true);
        _Card->SetText("");
        return;
    }
    // Must be set before the sheet goes, or OnDestroyed would cancel the payment just submitted.
    mDone = true;
    Destroy(Owner());
}

void PaymentSheetHandler::OnClickCancel() { Destroy(Owner()); }

void PaymentSheetHandler::OnDestroyed() {
    // However the sheet goes (cancel, close, back key, a scene change), an unpaid payment is cancelled.
    if (mDone) return;
    mDone = true;
    if (IAPPluginBraintree* handler = Gateway()) handler->CancelPayment();
}

} // namespace hv
