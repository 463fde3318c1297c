/*
 * Fills an update dialog from an alert and reports the chosen button back through that alert.
 * SetAsset must run first, because Choose takes the command and values from the stored alert's
 * actions.
 */
#include "app/startup/VersionUpdatePopup.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(VersionUpdatePopup);

void VersionUpdatePopup::Describe(Class<VersionUpdatePopup>& c) {
    c.Field("_Title", &VersionUpdatePopup::_Title);
    c.Field("_Message", &VersionUpdatePopup::_Message);
    c.Field("_FirstText", &VersionUpdatePopup::_FirstText);
    c.Field("_SecondText", &VersionUpdatePopup::_SecondText);
    c.Field("_SecondButton", &VersionUpdatePopup::_SecondButton);
    c.Method("OnClickFirst", &VersionUpdatePopup::OnClickFirst);
    c.Method("OnClickSecond", &VersionUpdatePopup::OnClickSecond);
}

void VersionUpdatePopup::SetAsset(Value, const Args& data) {
    mAlert = data.FirstAs<AlertDialogInfo>();
    if (!mAlert || !mAlert->message) return;
    const auto& message = *mAlert->message;
    if (!message.Title.empty()) SetText(_Title, message.Title);
    SetText(_Message, message.Value);
    const auto& actions = message.Actions;
    if (!actions.empty()) SetText(_FirstText, actions[0].Button);
    if (actions.size() > 1) SetText(_SecondText, actions[1].Button);
    // One action hides the second button and two show it; further actions have no button here.
    if (_SecondButton) _SecondButton->SetActive(actions.size() > 1);
}

void VersionUpdatePopup::Choose(size_t button) {
    // A press without a matching action does nothing and leaves the popup open.
    if (!mAlert || !mAlert->message || button >= mAlert->message->Actions.size()) return;
    const auto& action = mAlert->message->Actions[button];
    mAlert->command = action.Command;
    mAlert->Values = action.Values;
    // The local copy keeps the alert usable after Destroy, so the call-back does not depend on
    // this popup's members.
    auto alert = mAlert;
    Destroy(Owner());
    if (alert->actionCB) alert->actionCB(alert);
}

} // namespace hv
