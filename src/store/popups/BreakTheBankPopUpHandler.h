#pragma once
// The piggy bank's offer: the chips saved, the old and the new price and the saving, and a button that breaks the
// bank, buying its chips as one package through the purchase engine. RequestBreakTheBank asks the app server for
// the offer and opens it; the header's bank button, the PBANK command and a store closed by the player (when the
// store is set to offer the bank) all come here.
#include "app/core/AssetParser.h"
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
class Label;
struct Currency;
struct ProductInfo;

class BreakTheBankPopUpHandler final : public AssetParser {
public:
    static constexpr const char* kTemplate = "store/BreakTheBankPopup";
    static void Describe(Class<BreakTheBankPopUpHandler>& c);
    /// Shows the busy dialog, asks for the offer and opens it; an answer without a package opens nothing.
    static void RequestBreakTheBank(double piggybankTimer = 0);

    Ref<Label> _CoinSaved, _OrginalPrice, _NewPrice, _BreakTheBankLable, _lblSpinPercentage;
    std::string _ValueStr = "VALUE";

    std::shared_ptr<ProductInfo> package;
    std::shared_ptr<Currency> currency;
    std::string coinsSaved, percentageOfChips;

    void SetAsset(Value, const Args&) override {}
    void FillProductInfo();
    void OnBreakTheBankBtn();
    void OnCloseBtn();
    void OnDestroyed() override;

private:
    void PaymentDeInit();
    void Register();
    void Close() { Destroy(Owner()); }
    void PaymentInitFailed(int, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentFailed(int, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentCompleted(int, std::string) { Close(); }
    void PaymentCancelled(std::string) { Close(); }
    bool mRegistered = false;
};

} // namespace hv
