/*
 * Fills the thank-you from a mixed list of values and runs the alert's first action once when the
 * player leaves. SetAsset recognises each item by its type and, for pairs, by its key, while
 * FillContent writes the alert's own texts. Collecting and closing both end in ActionCommand.
 */
#include "store/popups/PurchaseCompleteHandler.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"
#include "store/popups/ChipText.h"

namespace hv {

HV_COMPONENT(PurchaseCompleteHandler);

void PurchaseCompleteHandler::Describe(Class<PurchaseCompleteHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_TitleTxt", &PurchaseCompleteHandler::_TitleTxt);
    c.Field("_MesageTxt", &PurchaseCompleteHandler::_MesageTxt);
    c.Field("_Message2Txt", &PurchaseCompleteHandler::_Message2Txt);
    c.Field("chipBalance", &PurchaseCompleteHandler::chipBalance);
    c.Field("purchashedChips", &PurchaseCompleteHandler::purchashedChips);
    c.Method("OnClickCollect", &PurchaseCompleteHandler::OnClickCollect);
}

void PurchaseCompleteHandler::SetAsset(Value, const Args& data) {
    using Pair = std::pair<std::string, std::string>;
    for (const Value& item : data) {
        if (auto alert = item.As<AlertDialogInfo>()) alertInfo = alert;
        if (auto pair = item.Get<Pair>()) {
            keyValue = *pair;
            // The chips added get a plus sign, so "5000" shows as "+5,000"; the balance below has
            // none. An empty value leaves its label untouched.
            if (keyValue.first == "PURCHASED_CHIPS" && !keyValue.second.empty())
                SetText(purchashedChips, "+" + ChipText(keyValue.second));
            if (keyValue.first == "CHIP_BALANCE" && !keyValue.second.empty())
                SetText(chipBalance, ChipText(keyValue.second));
        }
        // Runs after each item, so the alert may stand anywhere in the list; until it arrives
        // FillContent returns at once, and later runs write the same texts again.
        FillContent();
    }
}

void PurchaseCompleteHandler::FillContent() {
    if (!alertInfo || !alertInfo->message) return;
    const auto& message = *alertInfo->message;
    SetText(_TitleTxt, message.Title);
    // An empty text leaves the label as it is, while the title is written even when empty.
    if (!message.Value.empty()) SetText(_MesageTxt, message.Value);
    if (!message.MessageList.empty()) SetText(_Message2Txt, message.MessageList.front());
}

void PurchaseCompleteHandler::ActionCommand() {
    // Collecting can be followed by PopupTurnedOff; the flag keeps the purchase's command from
    // running twice.
    if (mDone) return;
    mDone = true;
    if (alertInfo) {
        // The action is taken before the callback, which receives this same alert and acts on it.
        alertInfo->TakeFirstAction();
        alertInfo->actionCB(alertInfo);
    }
    Destroy(Owner());
}

} // namespace hv
