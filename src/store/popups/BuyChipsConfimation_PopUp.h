#pragma once
// The confirmation of a purchase the app server has paid without the chips on show (a payment on its web page): its
// title, its text and one button, which runs the alert's first command through the alert's handler (the purchase
// engine) and closes the pop-up. Filled with [the alert]; the close and the back key do what the button does.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class AlertDialogInfo;
class Image;
class Label;

class BuyChipsConfimation_PopUp final : public AssetParser {
public:
    static void Describe(Class<BuyChipsConfimation_PopUp>& c);

    // The pop-up's parts.
    Ref<Label> Title, Description;
    Ref<hv::Image> Image;
    Ref<hv::Button> Button;

    void SetAsset(Value target, const Args& data) override;
    void ActionCallBack(const std::shared_ptr<AlertDialogInfo>& info);
    void OnClickButton() { ActionCallBack(mAlert); }
    void PopupTurnedOff() override { OnClickButton(); }

private:
    std::shared_ptr<AlertDialogInfo> mAlert;
    bool mDone = false;
};

} // namespace hv
