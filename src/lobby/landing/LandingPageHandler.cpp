/*
 * Takes the player from the landing page to the lobby, directly with an active session or else
 * through a guest login. The page passes itself to the login request, and the answer comes back in
 * LoginResponse, which undoes the disabled button and busy dialog set by OnClickPlayAsGuest. The
 * back key runs apart from this: its dialog reports to OnExitAnswer.
 */
#include "lobby/landing/LandingPageHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/session/AuthService.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"
#include "net/NetNeighbours.h"

namespace hv {

namespace {
// Links the dialog's confirming button to OnExitAnswer, which compares against this same constant.
constexpr const char* kQuitCommand = "QUIT";
} // namespace

void LandingPageHandler::Describe(Class<LandingPageHandler>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_PlayAsGuest", &LandingPageHandler::_PlayAsGuest);
    c.Method("OnClickPlayAsGuest", &LandingPageHandler::OnClickPlayAsGuest);
}

void LandingPageHandler::OnCreated() {
    // Done before the button test, so a page without the button still registers as the
    // controller's scene manager.
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    if (!_PlayAsGuest) return;
    _PlayAsGuest->onClick.Add(Callback<>::Bind(this, &LandingPageHandler::OnClickPlayAsGuest));
    if (auto label = _PlayAsGuest->Owner()->GetInChildren<Label>(true)) label->SetKey("LANDING_PLAY");
}

void LandingPageHandler::OnClickPlayAsGuest() {
    // A session that survived a restart plays on as its own account, not as a new guest.
    if (AuthService::IsSessionActive()) {
        if (const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen())
            ViewController::pInstance()->LoadView(lobby);
        // Returns even when no lobby view is configured: an active session must not fall through
        // to a guest login.
        return;
    }
    // Switched off before the request starts, so a second tap cannot start another login.
    if (_PlayAsGuest) _PlayAsGuest->SetInteractable(false);
    StatusDialog::Show();
    // The page serves both as the receiver of the answer and as the credentials, for which it
    // supplies TOS.
    GuestLoginRequest::CreateRequest()->Login(this, this);
}

void LandingPageHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                       std::shared_ptr<AutheticationResponse>) {
    // Dialog and button are restored before the status is looked at, so no outcome leaves the page
    // blocked.
    StatusDialog::Hide();
    if (_PlayAsGuest) _PlayAsGuest->SetInteractable(true);
    if (status == LoginStatus::Success) {
        if (const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen())
            ViewController::pInstance()->LoadView(lobby);
        return;
    }
    // Any status besides Success and Failed ends here without an alert.
    if (status != LoginStatus::Failed) return;
    // The alert received is used only if it carries a message; otherwise a local text takes its
    // place.
    AlertDialog::Create(aInfo && aInfo->message
                            ? aInfo
                            : AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get("LANDING_FAILED")));
}

void LandingPageHandler::TriggerBackAction() {
    auto& texts = Engine::Get().GetTexts();
    std::vector<AlertDialogAction> actions{{texts.Get("ALERT_BUTTON_CONTINUE"), kQuitCommand},
                                           {texts.Get("ALERT_BUTTON_CANCEL"), ""}};
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        texts.Get("EXIT_THE_APP"), "", AlertResponseDelegate::Bind(this, &LandingPageHandler::OnExitAnswer), actions);
    if (alert) AlertDialog::Create(alert);
}

// Only the quit command ends the app; a missing answer or another command leaves it running.
void LandingPageHandler::OnExitAnswer(const std::shared_ptr<AlertDialogInfo>& answer) {
    if (answer && answer->command == kQuitCommand) Engine::Get().RequestQuit();
}

HV_COMPONENT(LandingPageHandler);

} // namespace hv
