/*
 * Lets the player choose how many coins to convert and carries the choice to the confirmation.
 * SetAsset stores the row's data and FillPopupContent starts both running amounts from the block;
 * the two step handlers then move coins and converted value together, and ChangeCoinValue redraws
 * labels and buttons after each move. The two amounts must change in step, because OnClickConvert
 * hands over both as they stand.
 */
#include "operator/card/LoyaltyCoinConversionPopupHandler.h"
#include "app/core/GorvikUtils.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "operator/OperatorPopups.h"

namespace hv {

HV_COMPONENT(LoyaltyCoinConversionPopupHandler);

void LoyaltyCoinConversionPopupHandler::Describe(Class<LoyaltyCoinConversionPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("title", &LoyaltyCoinConversionPopupHandler::title);
    c.Field("listPopupTxts", &LoyaltyCoinConversionPopupHandler::listPopupTxts);
    c.Field("lblCoinValue", &LoyaltyCoinConversionPopupHandler::lblCoinValue);
    c.Field("lblConvDollarValue", &LoyaltyCoinConversionPopupHandler::lblConvDollarValue);
    c.Field("lblConvChipsValue", &LoyaltyCoinConversionPopupHandler::lblConvChipsValue);
    c.Field("lblTotalCoinValue", &LoyaltyCoinConversionPopupHandler::lblTotalCoinValue);
    c.Field("btnLblConvert", &LoyaltyCoinConversionPopupHandler::btnLblConvert);
    c.Field("btnIncrementer", &LoyaltyCoinConversionPopupHandler::btnIncrementer);
    c.Field("btnDecrementer", &LoyaltyCoinConversionPopupHandler::btnDecrementer);
    c.Field("btnConvert", &LoyaltyCoinConversionPopupHandler::btnConvert);
    c.Method("OnClickIncrement", &LoyaltyCoinConversionPopupHandler::OnClickIncrement);
    c.Method("OnClickDecrement", &LoyaltyCoinConversionPopupHandler::OnClickDecrement);
    c.Method("OnClickConvert", &LoyaltyCoinConversionPopupHandler::OnClickConvert);
}

// A key that is neither CLCTZD nor CLCTC hides both labels. Being static, it lets the confirmation
// show its amount by the same rule.
void LoyaltyCoinConversionPopupHandler::ShowConverted(const std::string& itemKey, double value,
                                                      const Ref<Label>& dollars, const Ref<Label>& chips) {
    const bool isDollars = itemKey == TrellisItemKeys::CLCTZD, isChips = itemKey == TrellisItemKeys::CLCTC;
    if (dollars) {
        dollars->Owner()->SetActive(isDollars);
        if (isDollars) dollars->SetText("$" + GorvikUtils::ConvertWesternFormat(value));
    }
    if (chips) {
        chips->Owner()->SetActive(isChips);
        if (isChips) chips->SetText(GorvikUtils::ConvertWesternFormat(value));
    }
}

void LoyaltyCoinConversionPopupHandler::SetAsset(Value, const Args& data) {
    // Each argument finds its field by type, so their order is free; if two strings came, the
    // later one would be the key.
    for (const Value& item : data) {
        if (auto* key = item.Get<std::string>()) itemKey = *key;
        if (auto block = item.As<TrellisConversionData>()) mConversionData = block;
        if (auto profile = item.As<LoyaltyProfile>()) pInfo = profile;
        if (auto* opener = item.Get<Ref<Object>>()) parentGo = *opener;
    }
    FillPopupContent();
}

void LoyaltyCoinConversionPopupHandler::FillPopupContent() {
    if (!mConversionData) return;
    const TrellisConversionData& block = *mConversionData;
    if (title && !block.Title.empty()) title->SetText(block.Title);
    // The minimum coins are worth one ConversionRate, so both running amounts start there. They
    // must be set before ChangeCoinValue, which compares them with the limits.
    minVal = chngCoinVal = block.Min;
    maxVal = block.Max;
    incremeterVal = block.Incrementer;
    conversionRateVal = chngConversionRateVal = block.ConversionRate;
    ChangeCoinValue();
    for (size_t i = 0; i < block.SubTitle.size() && i < listPopupTxts.size(); ++i)
        if (listPopupTxts[i]) listPopupTxts[i]->SetText(block.SubTitle[i]);
    if (block.Action) {
        if (btnConvert) btnConvert->SetInteractable(block.Action->Enabled);
        if (btnLblConvert) btnLblConvert->SetText(block.Action->Name);
    }
    if (lblTotalCoinValue && pInfo)
        lblTotalCoinValue->SetText(GorvikUtils::ConvertWesternFormat(std::string_view(pInfo->coins)));
}

void LoyaltyCoinConversionPopupHandler::OnClickIncrement() {
    // With minimum 100, maximum 200, step 50 and rate 2, the amounts run 100 and 2, 150 and 4, 200
    // and 6; a further press would reach 250 and changes nothing.
    if (chngCoinVal + incremeterVal > maxVal) return;
    chngCoinVal += incremeterVal;
    chngConversionRateVal += conversionRateVal;
    ChangeCoinValue();
}

void LoyaltyCoinConversionPopupHandler::OnClickDecrement() {
    // Tested before the subtraction, so a press at the minimum leaves both amounts alone: 100 less
    // 50 is under 100.
    if (chngCoinVal - incremeterVal < minVal) return;
    chngCoinVal -= incremeterVal;
    chngConversionRateVal -= conversionRateVal;
    ChangeCoinValue();
}

void LoyaltyCoinConversionPopupHandler::ChangeCoinValue() {
    if (!btnIncrementer || !btnDecrementer) return;
    bool up = true, down = true;
    // A range without room for one full step, such as 100 to 120 by 50, turns both buttons off.
    // Otherwise only the button at the reached end goes off.
    if (chngCoinVal < minVal || minVal == maxVal || maxVal < minVal + incremeterVal)
        up = down = false;
    else if (chngCoinVal <= minVal)
        down = false;
    else if (chngCoinVal >= maxVal)
        up = false;
    btnIncrementer->SetInteractable(up);
    btnDecrementer->SetInteractable(down);
    if (lblCoinValue) lblCoinValue->SetText(GorvikUtils::ConvertWesternFormat(chngCoinVal));
    ShowConverted(itemKey, chngConversionRateVal, lblConvDollarValue, lblConvChipsValue);
}

void LoyaltyCoinConversionPopupHandler::OnClickConvert() {
    // This picker goes along as the target so that the confirmation can close it. The two amounts
    // share one vector, coins first, because the receiver reads them by index and demands exactly
    // two.
    operatorui::OpenPopup(kConfirmTemplate,
                          Args{Value(mConversionData), Value(itemKey), Value(pInfo),
                               Value(std::vector<double>{chngCoinVal, chngConversionRateVal}), Value(parentGo)},
                          Value(Ref<Component>(this)));
}

} // namespace hv
