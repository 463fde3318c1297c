/*
 * Runs the sportsbook view around one request. OnCreated registers the screen with the
 * ViewController, UpdateView fills the chip label and asks for the lobby, and LobbyListener loads
 * the page and ends the view switch. The pop-up hooks pass straight on to the web view, and the
 * two buttons each ask the ViewController for another view.
 */
#include "operator/sports/HVSportsWebManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewComponent.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AuthRequest.h"
#include "operator/OperatorPopups.h"

namespace hv {

HV_COMPONENT(HVSportsWebManager);

void SportsLobby::Describe(JsonFields<SportsLobby>& f) {
    f.Custom([](const Json& node, SportsLobby& out) {
        out.HasLevel = node["userLvl"].IsObject();
        // Without a "userLvl" object both texts stay empty, even if the answer carries a "url",
        // and LobbyListener then treats it as having no page.
        if (!out.HasLevel) return;
        out.URL = node["url"].Text();
        out.Iosegqp = node["iosegqp"].Text();
    });
}

void HVSportsWebManager::Describe(Class<HVSportsWebManager>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_WebViewComponent", &HVSportsWebManager::_WebViewComponent);
    c.Field("_ChipsLabel", &HVSportsWebManager::_ChipsLabel);
    c.Method("OnClickCasinoGames", &HVSportsWebManager::OnClickCasinoGames);
    c.Method("OnClickHome", &HVSportsWebManager::OnClickHome);
}

void HVSportsWebManager::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
}

UpdateViewStatus HVSportsWebManager::UpdateView(const ViewID* view, const Value&) {
    // Any other view is refused before the label is touched or a request is sent.
    if (!ViewID::AreEqual(view, &ZENTGameState::HVSportsWeb().HVSportsWebView)) return UpdateViewStatus::Failed;
    operatorui::ShowText(_ChipsLabel, GorvikUtils::ConvertWesternFormat(std::string_view(UserProperty::ChipBalance)));
    auto request = HttpRefactoring::AuthRequest::CreateRequest(
        RequestType::GET, URIList::GET_HV_KAMBI_SPORTS,
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HVSportsWebManager::LobbyListener)),
        HttpRequestPriority::DEFAULT);
    request->SendReq();
    // Leaves the switch open; LobbyListener closes it with CompleteViewSwitch.
    return UpdateViewStatus::InComplete;
}

void HVSportsWebManager::LobbyListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        auto lobby = ParseRecord<SportsLobby>(response.responseData);
        // The null test comes first because the other two read through the record. Both texts are
        // required: a URL with an empty Iosegqp loads nothing.
        if (!lobby || lobby->URL.empty() || lobby->Iosegqp.empty())
            LogWarning("Sports", "*** Sports URL is null or empty ***");
        else if (_WebViewComponent)
            _WebViewComponent->LoadURL(lobby->URL, "", kProvider, lobby->Iosegqp);
    } else if (response.alertinfo) {
        AlertDialog::CreateServerAlert(response.alertinfo);
    }
    // Reached on success, on a missing page and on failure alike; a return added above would leave
    // the switch unfinished.
    if (auto controller = ViewController::pInstance()) controller->CompleteViewSwitch();
}

void HVSportsWebManager::OnPopupInit() {
    if (_WebViewComponent) _WebViewComponent->OnPopupInit();
}

void HVSportsWebManager::OnAllPopupClosed() {
    if (_WebViewComponent) _WebViewComponent->OnAllPopupClosed();
}

void HVSportsWebManager::OnClickCasinoGames() {
    if (auto controller = ViewController::pInstance())
        controller->LoadView(&ZENTGameState::SwitchGame().Slot, {ViewLoadProperty::ProgressBarStaus(true)});
}

void HVSportsWebManager::OnClickHome() {
    // Portrait is requested before the landing view loads; OnClickCasinoGames leaves the
    // orientation alone.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    if (auto controller = ViewController::pInstance())
        controller->LoadView(&ZENTGameState::HVWebScreen().HVLandingView);
}

} // namespace hv
