#pragma once
// The thank-you of a purchase: the server's title and text, the chips added and the new balance. Dismissing it runs
// its first button's command through the alert's handler (the purchase engine: ACK acknowledges the purchase), then
// it closes. Filled with [the alert, ("PURCHASED_CHIPS", chips), ("CHIP_BALANCE", balance)].
#include "app/core/AssetParser.h"
#include <memory>
#include <string>
#include <utility>

namespace hv {

class AlertDialogInfo;
class Label;

class PurchaseCompleteHandler final : public AssetParser {
public:
    static void Describe(Class<PurchaseCompleteHandler>& c);

    Ref<Label> _TitleTxt, _MesageTxt, _Message2Txt, chipBalance, purchashedChips;

    void SetAsset(Value target, const Args& data) override;
    void FillContent();
    void ActionCommand();
    void PopupTurnedOff() override { ActionCommand(); }
    void OnClickCollect() { ActionCommand(); }

private:
    std::shared_ptr<AlertDialogInfo> alertInfo;
    std::pair<std::string, std::string> keyValue;
    bool mDone = false;
};

} // namespace hv
