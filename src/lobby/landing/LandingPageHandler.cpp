#include "lobby/landing/LandingPageHandler.h"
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
constexpr const char* kQuitCommand = "QUIT";
constexpr const char* kGuestProvider = "GUST";
constexpr const char* kDefaultDevice = "halvern-desktop";
} // namespace

void LandingPageHandler::Describe(Class<LandingPageHandler>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_PlayAsGuest", &LandingPageHandler::_PlayAsGuest);
    c.Method("OnClickPlayAsGuest", &LandingPageHandler::OnClickPlayAsGuest);
}

void LandingPageHandler::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    if (!_PlayAsGuest) return;
    _PlayAsGuest->onClick.Add(Callback<>::Bind(this, &LandingPageHandler::OnClickPlayAsGuest));
    if (auto label = _PlayAsGuest->Owner()->GetInChildren<Label>(true)) label->SetKey("LANDING_PLAY");
}

void LandingPageHandler::OnClickPlayAsGuest() {
    if (_PlayAsGuest) _PlayAsGuest->SetInteractable(false);
    StatusDialog::Show();
    const auto& net = NetNeighbours::Get();
    Json body = Json::MakeObject();
    body.SetText("provider", kGuestProvider).SetText("udid", net.udid.empty() ? kDefaultDevice : net.udid);
    body.SetText("skin", "HVQT").SetText("tos", "true").SetText("checkEmail", "False");
    auto request = HttpRefactoring::AuthRequest::CreateRequest(
        RequestType::POST, URIList::USER_SIGNIN, Callback<const HTTPResponse&>::Bind(this, &LandingPageHandler::OnGuestAnswer),
        HttpRequestPriority::DEFAULT);
    request->AddData(body);
    request->SendReq();
}

void LandingPageHandler::OnGuestAnswer(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (_PlayAsGuest) _PlayAsGuest->SetInteractable(true);
    Json answer = Json::Parse(response.responseData);
    const std::string token = answer["sessionInfo"]["ZentToken"].Text();
    if (response.responseStatus != ResponseStatus::Success || token.empty()) {
        auto alert = response.alertinfo ? response.alertinfo
                                        : AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get("LANDING_FAILED"));
        AlertDialog::Create(alert);
        return;
    }
    NetNeighbours::Get().zentToken = token;
    Json user = answer["userInfo"];
    UserProperty::ChipBalance = user["profile"]["chips"]["balance"].Text();
    UserProperty::UserDisplayName = user["displayName"].Text();
    if (auto controller = ViewController::pInstance()) controller->LoadView(&ZENTGameState::SlotLobby().SlotLobbyView);
}

void LandingPageHandler::TriggerBackAction() {
    auto& texts = Engine::Get().GetTexts();
    std::vector<AlertDialogAction> actions{{texts.Get("ALERT_BUTTON_CONTINUE"), kQuitCommand},
                                           {texts.Get("ALERT_BUTTON_CANCEL"), ""}};
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        texts.Get("EXIT_THE_APP"), "", AlertResponseDelegate::Bind(this, &LandingPageHandler::OnExitAnswer), actions);
    if (alert) AlertDialog::Create(alert);
}

void LandingPageHandler::OnExitAnswer(const std::shared_ptr<AlertDialogInfo>& answer) {
    if (answer && answer->command == kQuitCommand) Engine::Get().RequestQuit();
}

HV_COMPONENT(LandingPageHandler);

} // namespace hv
