#pragma once
// The confirmation over the conversion picker: the chosen coins, what they give and the coins left. Confirm sends
// the conversion; a successful answer hands the header the new balances and closes the confirmation, the picker and
// the card screen (which shows the new figures when opened again). A refusal of either kind shows the answer's
// alert and leaves both pop-ups as they were, to try again or cancel.
#include "app/core/AssetParser.h"
#include "operator/card/TrellisCardInfo.h"

namespace hv {

class Button;
class Label;

class LoyaltyCoinConfirmPopupHandler final : public AssetParser {
public:
    static void Describe(Class<LoyaltyCoinConfirmPopupHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnClickConfirm();
    void OnClickCancel();
    void PopupTurnedOff() override { DeInit(); }
    void DeInit() override;

    Ref<Label> con_title, con_subTitle, con_remainingBalance, con_lblCoinValue, con_lblConvDollarValue,
        con_lblConvChipValue, con_lblRemainingBalance;
    Ref<Button> btnConfirm;
    Ref<Object> _chipIcon;

private:
    void FillPopupContent();
    void ConversionListener(const AttachTrellisCardResponse& reply);

    std::shared_ptr<TrellisConversionData> mConversionData;
    std::shared_ptr<LoyaltyProfile> pInfo;
    std::string itemKey;
    Ref<Object> parentGo;
    Ref<Component> conversionHandler;
    double chngCoinVal = 0, chngConversionRateVal = 0;
};

} // namespace hv
