/*
 * Asks for a last yes to a coin conversion, sends it and passes the resulting balances on.
 * SetAsset sorts what the picker hands over into fields and fills the labels; a press on Confirm
 * picks the request by itemKey, and the reply comes back to ConversionListener. Only a reply that
 * has a message and is not a failure broadcasts balances and closes the screens. The coin amount
 * sent is the one the picker passed; nothing here recalculates it.
 */
#include "operator/card/LoyaltyCoinConfirmPopupHandler.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "operator/OperatorPopups.h"
#include "operator/card/LoyaltyCoinConversionPopupHandler.h"
#include "operator/card/TrellisCardRequest.h"

namespace hv {

HV_COMPONENT(LoyaltyCoinConfirmPopupHandler);

namespace {
constexpr const char* kChannel = "TrellisCard";
constexpr size_t kRemainingLine = 4; // the fifth text line names the coins left
} // namespace

void LoyaltyCoinConfirmPopupHandler::Describe(Class<LoyaltyCoinConfirmPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("con_title", &LoyaltyCoinConfirmPopupHandler::con_title);
    c.Field("con_subTitle", &LoyaltyCoinConfirmPopupHandler::con_subTitle);
    c.Field("con_remainingBalance", &LoyaltyCoinConfirmPopupHandler::con_remainingBalance);
    c.Field("con_lblCoinValue", &LoyaltyCoinConfirmPopupHandler::con_lblCoinValue);
    c.Field("con_lblConvDollarValue", &LoyaltyCoinConfirmPopupHandler::con_lblConvDollarValue);
    c.Field("con_lblConvChipValue", &LoyaltyCoinConfirmPopupHandler::con_lblConvChipValue);
    c.Field("con_lblRemainingBalance", &LoyaltyCoinConfirmPopupHandler::con_lblRemainingBalance);
    c.Field("btnConfirm", &LoyaltyCoinConfirmPopupHandler::btnConfirm);
    c.Field("_chipIcon", &LoyaltyCoinConfirmPopupHandler::_chipIcon);
    c.Method("OnClickConfirm", &LoyaltyCoinConfirmPopupHandler::OnClickConfirm);
    c.Method("OnClickCancel", &LoyaltyCoinConfirmPopupHandler::OnClickCancel);
}

void LoyaltyCoinConfirmPopupHandler::SetAsset(Value target, const Args& data) {
    if (auto* opener = target.Get<Ref<Component>>()) conversionHandler = *opener;
    for (const Value& item : data) {
        if (auto* key = item.Get<std::string>()) itemKey = *key;
        if (auto block = item.As<TrellisConversionData>()) mConversionData = block;
        if (auto profile = item.As<LoyaltyProfile>()) pInfo = profile;
        if (auto* opener = item.Get<Ref<Object>>()) parentGo = *opener;
        // Arguments are told apart by type, not by place, so the two numbers travel as one vector:
        // coins first, converted value second. A vector of another size is ignored and both
        // amounts stay as they were.
        if (auto* amounts = item.Get<std::vector<double>>(); amounts && amounts->size() == 2) {
            chngCoinVal = (*amounts)[0];
            chngConversionRateVal = (*amounts)[1];
        }
    }
    FillPopupContent();
}

void LoyaltyCoinConfirmPopupHandler::FillPopupContent() {
    if (!mConversionData) return;
    const TrellisConversionData& block = *mConversionData;
    if (con_title && !block.Title.empty()) con_title->SetText(block.Title);
    if (!block.SubTitle.empty()) {
        // This label needs at least five texts; with fewer it keeps what it had, while the first
        // text still goes to the subtitle.
        if (con_remainingBalance && block.SubTitle.size() > kRemainingLine)
            con_remainingBalance->SetText(block.SubTitle[kRemainingLine]);
        if (con_subTitle) con_subTitle->SetText(block.SubTitle[0]);
    }
    if (con_lblCoinValue) con_lblCoinValue->SetText(GorvikUtils::ConvertWesternFormat(chngCoinVal));
    LoyaltyCoinConversionPopupHandler::ShowConverted(itemKey, chngConversionRateVal, con_lblConvDollarValue,
                                                     con_lblConvChipValue);
    // The profile holds the coins as text, so they are parsed before the subtraction: "1500" with
    // 150 chosen leaves 1350. This is a preview; the new balance comes with the reply.
    if (con_lblRemainingBalance && pInfo && !pInfo->coins.empty())
        con_lblRemainingBalance->SetText(
            GorvikUtils::ConvertWesternFormat(Json::FromText(pInfo->coins).Number() - chngCoinVal));
}

void LoyaltyCoinConfirmPopupHandler::OnClickConfirm() {
    auto answer =
        Callback<const AttachTrellisCardResponse&>::Bind(this, &LoyaltyCoinConfirmPopupHandler::ConversionListener);
    // A key other than these two sends nothing, and the pop-up stays open.
    if (itemKey == TrellisItemKeys::CLCTZD)
        ServerCall::Send(TrellisCardRequest::ConvertLoyaltyCoins({}, chngCoinVal), answer);
    else if (itemKey == TrellisItemKeys::CLCTC)
        ServerCall::Send(TrellisCardRequest::ConvertLoyatyToChip({}, chngCoinVal), answer);
}

void LoyaltyCoinConfirmPopupHandler::ConversionListener(const AttachTrellisCardResponse& reply) {
    // An empty message counts as no usable answer: it is logged by kind of conversion, and no
    // alert, balance or closing follows.
    if (reply.message.empty()) {
        if (itemKey == TrellisItemKeys::CLCTC)
            LogError(kChannel, "convert lc to chips response is empty");
        else
            LogError(kChannel, "convert lc to dollar response is empty");
        return;
    }
    // Shown before the status is looked at, since success and refusal both carry their text in the
    // message.
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(reply.message));
    if (reply.status == AttachTrellisCardResponse::kFailure) return;
    const double now = Engine::Get().GetClock().RealSinceStart();
    // ChipsFrom reads the chip icon's position, so this runs before anything is destroyed below.
    // Chips are passed on only for CLCTC; the coin balance goes out for both kinds.
    if (!reply.balance.empty() && itemKey == TrellisItemKeys::CLCTC)
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance,
                                           Args{Value(operatorui::ChipsFrom(reply.balance, _chipIcon))});
    if (!reply.coins.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance,
                                           Args{Value(BalanceUpdate::Of(reply.coins, now))});
    if (btnConfirm) btnConfirm->SetInteractable(false);
    if (parentGo) Destroy(parentGo);
    DeInit();
}

// Removes only this pop-up, so the picker under it keeps its chosen amount; PopupTurnedOff goes
// through DeInit and closes both.
void LoyaltyCoinConfirmPopupHandler::OnClickCancel() { Destroy(Owner()); }

void LoyaltyCoinConfirmPopupHandler::DeInit() {
    if (conversionHandler) Destroy(conversionHandler->Owner());
    Destroy(Owner());
}

} // namespace hv
