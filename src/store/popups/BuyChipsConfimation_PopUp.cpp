/*
 * Shows the title and text of an alert and runs its first command once, whichever way the pop-up
 * is closed. SetAsset keeps the alert, and the button, the close and the back key all end in
 * ActionCallBack with it.
 */
#include "store/popups/BuyChipsConfimation_PopUp.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(BuyChipsConfimation_PopUp);

void BuyChipsConfimation_PopUp::Describe(Class<BuyChipsConfimation_PopUp>& c) {
    c.Extends<AssetParser>();
    c.Field("Title", &BuyChipsConfimation_PopUp::Title);
    c.Field("Description", &BuyChipsConfimation_PopUp::Description);
    c.Field("Image", &BuyChipsConfimation_PopUp::Image);
    c.Field("Button", &BuyChipsConfimation_PopUp::Button);
    c.Method("OnClickButton", &BuyChipsConfimation_PopUp::OnClickButton);
}

void BuyChipsConfimation_PopUp::SetAsset(Value, const Args& data) {
    // The alert is kept even when it has no message: the labels then stay as they are, but the
    // button still runs its command.
    mAlert = data.Size() > 0 ? data[0].As<AlertDialogInfo>() : nullptr;
    if (!mAlert || !mAlert->message) return;
    SetText(Title, mAlert->message->Title);
    SetText(Description, mAlert->message->Value);
}

void BuyChipsConfimation_PopUp::ActionCallBack(const std::shared_ptr<AlertDialogInfo>& info) {
    // A second tap or a back key after the first would otherwise run the command twice.
    if (mDone) return;
    mDone = true;
    // Gone before the command runs: the command may end the session and everything it opened.
    Destroy(Owner());
    if (!info || !info->actionCB) return;
    info->TakeFirstAction();
    info->actionCB(info);
}

} // namespace hv
