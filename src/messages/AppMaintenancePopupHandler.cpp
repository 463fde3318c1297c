/*
 * Fills the maintenance pop-up from an alert and turns its button press into a command for the
 * router. SetAsset stores the first action's command in the static member, and
 * ActionCallbackListener later sends it and destroys the pop-up. Since that member is shared, the
 * newest alert with an action decides what every open pop-up sends.
 */
#include "messages/AppMaintenancePopupHandler.h"

#include "engine/Engine.h"
#include "engine/Texts.h"
#include "messages/MessagesNeighbours.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {

constexpr const char* kDescriptionKey = "COMMON_LABEL_SERVER_MAINTENANCE";

void SetCaption(const Ref<Button>& button, const std::string& caption) {
    if (!button) return;
    if (auto label = button->Owner()->GetInChildren<Label>(true)) label->SetText(caption);
}

void SetIcon(const Ref<Image>& icon, bool shown) {
    if (icon) icon->Owner()->SetActive(shown);
}

} // namespace

std::string AppMaintenancePopupHandler::command;

void AppMaintenancePopup::Describe(Class<AppMaintenancePopup>& c) {
    c.Field("Icon1", &AppMaintenancePopup::Icon1);
    c.Field("Icon2", &AppMaintenancePopup::Icon2);
    c.Field("btnClose", &AppMaintenancePopup::btnClose);
    c.Field("btnOk", &AppMaintenancePopup::btnOk);
    c.Field("labDescription", &AppMaintenancePopup::labDescription);
}
HV_COMPONENT(AppMaintenancePopup);

void AppMaintenancePopupHandler::Describe(Class<AppMaintenancePopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("assetReference", &AppMaintenancePopupHandler::assetReference);
    c.Method("ActionCallbackListener", &AppMaintenancePopupHandler::ActionCallbackListener);
}
HV_COMPONENT(AppMaintenancePopupHandler);

void AppMaintenancePopupHandler::OnCreated() {
    if (assetReference && assetReference->btnOk)
        assetReference->btnOk->onClick.Set(Callback<>::Bind(this, &AppMaintenancePopupHandler::ActionCallbackListener));
}

// An alert without a message, or a pop-up without its references, returns before anything is
// touched, so the template's own texts and the earlier command stay.
void AppMaintenancePopupHandler::SetAsset(Value, const Args& data) {
    auto info = data.Empty() ? nullptr : data[0].As<AlertDialogInfo>();
    if (!info || !info->message || !assetReference) return;
    auto& texts = Engine::Get().GetTexts();
    std::string caption;
    // Only the first action counts, as there is one button to run it. An action with an empty
    // command still overwrites the stored one, which then becomes LOGIN on the press.
    if (!info->message->Actions.empty()) {
        caption = info->message->Actions.front().Button;
        command = info->message->Actions.front().Command;
    }
    auto& text = info->message->Value;
    if (auto& description = assetReference->labDescription)
        description->SetText(text.empty() ? texts.Get(kDescriptionKey) : text);
    // The caption falls back separately from the command: an action with a command but no button
    // text shows the standard OK and still runs its own command.
    SetCaption(assetReference->btnOk, caption.empty() ? AlertButton::OK() : caption);
}

// Also reached through PopupTurnedOff, so turning the pop-up off sends the command just as the
// button does.
void AppMaintenancePopupHandler::ActionCallbackListener() {
    if (mDone) return; // a second press in the same frame, or the close animation after a press
    mDone = true;
    if (command.empty()) command = AlertButtonCommand::LOGIN;
    // The router gets a new info that carries the command, not the alert that was shown; the
    // action's other data does not travel with it.
    auto info = AlertDialogInfo::GetSimpleAlertDialog("Exit");
    info->command = command;
    if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(info);
    Destroy(Owner());
}

// Blanks the visible parts only; the stored command and mDone keep their values.
void AppMaintenancePopupHandler::Reset() {
    if (!assetReference) return;
    SetIcon(assetReference->Icon1, false);
    SetIcon(assetReference->Icon2, false);
    if (assetReference->labDescription) assetReference->labDescription->SetText("");
    SetCaption(assetReference->btnOk, "");
}

} // namespace hv
