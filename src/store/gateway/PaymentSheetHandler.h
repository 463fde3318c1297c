#pragma once
// The card-payment gateway's payment sheet: the package, its price, a card number field and the plain statement
// that this is a test payment and no money is taken. Pay hands the number to the gateway, which takes only its test
// cards; a number it refuses is cleared, and the sheet stays open with a line under the field. Cancel, the close button
// and the back key cancel the payment. The sheet closes once the gateway has the card or the cancel; the gateway's
// answer then reaches the purchase engine.
#include "app/core/AssetParserOf.h"
#include <memory>

namespace hv {

class InputField;
class Label;
class IAPPluginBraintree;
struct ProductInfo;

class PaymentSheetHandler final : public AssetParserOf<std::shared_ptr<ProductInfo>> {
public:
    static void Describe(Class<PaymentSheetHandler>& c);

    Ref<Label> _Name, _Price, _Error;
    Ref<InputField> _Card;

    void Show(const std::shared_ptr<ProductInfo>& product) override;
    void OnClickPay();
    void OnClickCancel();
    void PopupTurnedOff() override { OnClickCancel(); }
    void OnDestroyed() override;

private:
    IAPPluginBraintree* Gateway() const;
    bool mDone = false;
};

} // namespace hv
