#pragma once
// The choice between the payment providers a player may use now: one button a provider, captioned with the name the
// app server gives it. Filled with the purchase engine as target and [the provider list]; a button whose provider is
// not in the list stays disabled. Closing it (its close, the back key) ends the purchase.
#include "app/core/AssetParser.h"
#include "store/purchase/PaymentGatewayDetails.h"

namespace hv {

class Button;
class IPaymentGateway;

class PaymentGatewayPopup final : public AssetParser {
public:
    static void Describe(Class<PaymentGatewayPopup>& c);

    Ref<Button> _PayPal;     // the web payment page
    Ref<Button> _CreditCard; // the card gateway's sheet

    void SetAsset(Value target, const Args& data) override;
    void OnFirstFrame() override;
    void PopupTurnedOff() override { OnClickClose(); }

    void ResetAllButton();
    void OnClickPayPal();
    void OnClickCreditCard();
    void OnClickClose();

private:
    IPaymentGateway* Handler() const;
    /// Turns on the button of each listed provider, captioned with its name.
    void Offer(const PaymentGatewayList& list);
    void Choose(const char* provider);

    Ref<Component> mHandler;
    PaymentGatewayList mList;
    bool mDone = false;
};

} // namespace hv
