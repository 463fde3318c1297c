#include "devtools/launch/WebViewRelay.h"
#include "account/session/CommonAuthRequest.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "media/web/WebViewAppLinks.h"
#include "messages/AlertDialog.h"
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
    links.alertShowing = [] { return AlertDialog::IsActive(); };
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
