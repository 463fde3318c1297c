#include "devtools/launch/WebViewRelay.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "media/web/WebViewAppLinks.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"
#include "net/HTTPResponse.h"
#include "slots/records/CasinoSlotRequest.h"

namespace hv {

namespace {
using Answer = std::function<void(WebResponseStatus, const std::string& body)>;
constexpr const char* kStoreFeature = "LOBBY_FEATURE_STORE"; // the store is not in this client yet
const std::string kExit = "EXIT", kCancel = "CANCEL";

// The request model numbers its statuses differently from the web view's names for them.
WebResponseStatus WebStatus(ResponseStatus status) {
    switch (status) {
    case ResponseStatus::Success:
        return WebResponseStatus::Success;
    case ResponseStatus::ServerError:
        return WebResponseStatus::ServerError;
    case ResponseStatus::SessionError:
        return WebResponseStatus::SessionError;
    case ResponseStatus::RedirectionError:
        return WebResponseStatus::Redirection;
    default:
        return WebResponseStatus::Fail;
    }
}

/// The alert of the last refused terms acceptance, for the pop-up that asks to show it.
std::shared_ptr<AlertDialogInfo>& LastTermsAlert() {
    static std::shared_ptr<AlertDialogInfo> alert;
    return alert;
}

AlertResponseDelegate Pressed(std::function<void(const std::string& command)> pressed) {
    return AlertResponseDelegate::Function([pressed](const std::shared_ptr<AlertDialogInfo>& alert) {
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

void SendGameReload(const std::string& gameId, const std::string& provider, Answer answer) {
    auto request = CasinoSlotRequest::CreateSlotGameReloadRequest(
        gameId.empty() ? std::nullopt : std::optional(gameId), provider,
        HTTPResponseDelegate::Function([answer](const HTTPResponse& response) {
            answer(WebStatus(response.responseStatus), response.responseData);
        }));
    if (request) request->SendReq();
}

void SendAcceptTerms(std::function<void(WebResponseStatus, bool hasAlert)> answer) {
    auto request = HttpRefactoring::AuthRequest::CreateRequest(
        RequestType::POST, URIList::ACCEPT_TOS, HTTPResponseDelegate::Function([answer](const HTTPResponse& response) {
            LastTermsAlert() = response.alertinfo;
            answer(WebStatus(response.responseStatus), response.alertinfo != nullptr);
        }),
        HttpRequestPriority::DEFAULT);
    request->AddData(Json::MakeObject()
                         .SetText("clientIdentity", ApplicationProperty::ClientIdentity())
                         .SetText("appIdentifier", ApplicationProperty::AppIdentity())
                         .SetText("udid", ApplicationProperty::DeviceUniqueIdentifier()));
    request->SendReq();
}

void OpenLobby(bool vip) {
    const ViewID* lobby =
        vip ? &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView : ApplicationConfig::Instance().LobbyScreen();
    if (lobby) ViewController::pInstance()->LoadView(lobby);
}

void ReportLoadError(const std::string& error) {
    auto nav = ViewController::pInstance();
    if (error == "InvalidData") {
        nav->LoadViewErrorHandler(LoadViewError::InvalidData,
                                  AlertDialogInfo::GetSimpleAlertDialog(NetText("ERR_HTTP_SERVER_INTERNAL")));
        return;
    }
    nav->LoadViewErrorHandler(LoadViewError::Server_ServerError);
}
} // namespace

void WebViewRelay::Wire() {
    WebViewAppLinks& links = WebViewAppLinks::Get();
    links.broadcastChipBalance = [](const std::string& balance) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(balance)});
    };
    links.broadcastSpinStop = [](std::optional<bool> stopped) {
        if (stopped)
            BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop, Args{Value(*stopped)});
        else
            BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    };
    links.storedChipBalance = [] { return Decimal::Parse(UserProperty::ChipBalance).value_or(Decimal()); };
    links.lobbyType = [] { return UserProperty::LobbyType.value_or(""); };
    links.openChipStore = [] { NotYetAvailable(kStoreFeature); };
    links.openLobby = OpenLobby;
    links.hasOpenPopup = [] {
        auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
        return manager && manager->IsPopupActive();
    };
    links.sendGameReload = SendGameReload;
    links.reportLoadError = ReportLoadError;
    links.sendAcceptTerms = SendAcceptTerms;
    links.setTermsRequired = [](bool required) { UserProperty::IsTOSRequiered(required); };
    links.showAlert = ShowTextAlert;
    links.showServerAlert = ShowServerAlert;
    links.popupCanvas = []() -> Ref<Object> {
        auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
        return manager ? manager->PopupCanvas() : nullptr;
    };
    links.showStatus = [](bool shown) {
        AppNeighbours::Call(shown ? AppNeighbours::Get().showStatusDialog : AppNeighbours::Get().hideStatusDialog);
    };
    links.quitApp = [] { GorvikUtils::QuitApp(); };
}

} // namespace hv
