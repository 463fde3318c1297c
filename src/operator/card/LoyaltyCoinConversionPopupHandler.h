#pragma once
// The coin conversion picker: the player steps the coin amount between the row's minimum and maximum, sees what it
// converts to (card dollars for CLCTZD, chips for CLCTC), and Convert opens the confirmation over it. Each step
// adds the block's rate to the converted value, so the value is the rate times the steps from the minimum plus one.
#include "app/core/AssetParser.h"
#include "operator/card/TrellisCardInfo.h"
#include <vector>

namespace hv {

class Button;
class Label;

class LoyaltyCoinConversionPopupHandler final : public AssetParser {
public:
    static constexpr const char* kConfirmTemplate = "operator/TrellisConformPopup";
    static void Describe(Class<LoyaltyCoinConversionPopupHandler>& c);

    /// Shows `value` in the label that belongs to the row key (and hides the other): "$"-led for dollars.
    static void ShowConverted(const std::string& itemKey, double value, const Ref<Label>& dollars,
                              const Ref<Label>& chips);

    void SetAsset(Value target, const Args& data) override;
    void OnClickIncrement();
    void OnClickDecrement();
    void OnClickConvert();
    void PopupTurnedOff() override { DeInit(); }

    Ref<Label> title, lblCoinValue, lblConvDollarValue, lblConvChipsValue, lblTotalCoinValue, btnLblConvert;
    std::vector<Ref<Label>> listPopupTxts;
    Ref<Button> btnIncrementer, btnDecrementer, btnConvert;

    double Coins() const { return chngCoinVal; }
    double Converted() const { return chngConversionRateVal; }

private:
    void FillPopupContent();
    void ChangeCoinValue();

    std::shared_ptr<TrellisConversionData> mConversionData;
    std::shared_ptr<LoyaltyProfile> pInfo;
    std::string itemKey;
    Ref<Object> parentGo;
    double minVal = 0, maxVal = 0, incremeterVal = 0, conversionRateVal = 0, chngCoinVal = 0, chngConversionRateVal = 0;
};

} // namespace hv
