#pragma once
// The piggy bank's offer: the chips saved, the old and the new price and the saving, and a button that breaks the
// bank, buying its chips as one package through the purchase engine. RequestBreakTheBank asks the app server for
// the offer and opens it; the header's bank button, the PBANK command and a store closed by the player (when the
// store is set to offer the bank) all come here.
#include "app/core/AssetParser.h"
#include "engine/Task.h"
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
    /// Shows the busy dialog, asks for the offer and opens it; an answer without a package opens nothing. A timer
    /// above 0 (seconds) sets when the offer ends; 0 keeps the end an earlier request set (none at first).
    static void RequestBreakTheBank(double piggybankTimer = 0);
    /// "m:ss" of a number of seconds.
    static std::string TimeLeft(double seconds);
    /// When the offer ends, on the app's running clock; 0: never set.
    static inline double endsAt = 0;

    Ref<Label> _CoinSaved, _OrginalPrice, _NewPrice, _BreakTheBankLable, _lblSpinPercentage, piggyBankCounter;
    std::string _ValueStr = "VALUE";

    std::shared_ptr<ProductInfo> package;
    std::shared_ptr<Currency> currency;
    std::string coinsSaved, percentageOfChips;
    double timeInSeconds = 0; // left on the offer; 0 or less: no countdown

    void SetAsset(Value, const Args&) override {}
    void FillProductInfo();
    void OnBreakTheBankBtn();
    void OnCloseBtn();
    void PopupTurnedOff() override { Close(); }
    void OnDestroyed() override;

private:
    void PaymentDeInit();
    void Register();
    void Close() { Destroy(Owner()); }
    Task CountDown();
    void PaymentInitFailed(int, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentFailed(int, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentCompleted(int, std::string) { Close(); }
    void PaymentCancelled(std::string) { Close(); }
    bool mRegistered = false;
};

} // namespace hv
