#include "devtools/launch/WebViewRelay.h"
#include "account/session/CommonAuthRequest.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "media/web/WebViewAppLinks.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "slots/web/SlotWebGameLinks.h"

namespace hv {

namespace {
const std::string kExit = "EXIT", kCancel = "CANCEL";

/// The alert of the last refused terms acceptance, for the pop-up that asks to show it.
std::shared_ptr<AlertDialogInfo>& LastTermsAlert() {
    static std::shared_ptr<AlertDialogInfo> alert;
    return alert;
}

bool Inside(const Object& object, const Object& ancestor) {
    for (Ref<Object> at = object.Parent(); at; at = at->Parent())
        if (at.Get() == &ancestor) return true;
    return &object == &ancestor;
}

/// A notification pop-up is open on the current scene and the page in the web view is not its own: the page, drawn
/// above every pop-up, would cover the buttons that close it. Notification pop-ups do not go on the scene's pop-up
/// stack, so the scene's own hiding of the page for a pop-up does not see them.
bool NotificationOverPage() {
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    Ref<Object> canvas = manager ? manager->PopupCanvas() : nullptr;
    auto plugin = WebViewPlugin::Instance();
    if (!canvas || !plugin || !canvas->ActiveInHierarchy()) return false;
    Ref<Component> host = plugin->Listener();
    std::vector<Ref<AbstractNotificationPopupHandler>> popups;
    canvas->GetAllInChildren<AbstractNotificationPopupHandler>(popups);
    for (auto& popup : popups)
        if (popup->Owner()->ActiveInHierarchy() && !popup->Owner()->IsDestroying() &&
            !(host && Inside(*host->Owner(), *popup->Owner())))
            return true;
    return false;
}

AlertResponseDelegate Pressed(std::function<void(const std::string& command)> pressed) {
    return AlertResponseDelegate::Function(
        [pressed = std::move(pressed)](const std::shared_ptr<AlertDialogInfo>& alert) {
            if (pressed && alert) pressed(alert->command);
        });
}

void ShowTextAlert(const std::string& textKey, std::function<void(const std::string& command)> pressed) {
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        NetText(textKey), {}, Pressed(std::move(pressed)),
        {AlertDialogAction(AlertButton::EXIT(), kExit), AlertDialogAction(AlertButton::CANCEL(), kCancel)});
    if (alert) AlertDialog::Create(alert);
}

void ShowServerAlert(std::function<void(const std::string& command)> pressed) {
    auto alert = LastTermsAlert();
    if (!alert) return;
    alert->actionCB = Pressed(std::move(pressed));
    AlertDialog::Create(alert);
}

void SendAcceptTerms(std::function<void(WebResponseStatus, bool hasAlert)> answer) {
    CommonAuthRequest::CreateTOSRequest(HTTPResponseDelegate::Function([answer = std::move(answer)](
                                                                           const HTTPResponse& response) {
        LastTermsAlert() = response.alertinfo;
        answer(SlotWebGameLinks::WebStatusOf(response.responseStatus), response.alertinfo != nullptr);
    }))->SendReq();
}

} // namespace

void WebViewRelay::Wire() {
    // The slot game's hooks (balance, spin end, store, lobby, reload, load errors) are the reel machines' own.
    SlotWebGameLinks::Wire();
    WebViewAppLinks& links = WebViewAppLinks::Get();
    links.alertShowing = [] { return AlertDialog::IsActive() || NotificationOverPage(); };
    links.hasOpenPopup = [] {
        auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
        return manager && manager->IsPopupActive();
    };
    links.sendAcceptTerms = SendAcceptTerms;
    links.setTermsRequired = [](bool required) { UserProperty::IsTOSRequiered(required); };
    links.showAlert = ShowTextAlert;
    links.showServerAlert = ShowServerAlert;
    links.popupCanvas = []() -> Ref<Object> {
        auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
        return manager ? manager->PopupCanvas() : nullptr;
    };
    links.quitApp = [] { GorvikUtils::QuitApp(); };
}

} // namespace hv
