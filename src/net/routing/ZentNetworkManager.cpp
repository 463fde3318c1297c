/*
 * Decides what a REST status or a real-time result leads to, and plugs these decisions into the
 * other parts through the hooks set in Register. The answer's body is parsed into an alert, which
 * is queued as a dialog, run through the command router at once, or declined with false so that
 * the caller deals with it. Real-time results reach the same status handling when their body is an
 * alert of type ERROR. The retry alert closes a loop: its button leads through the router back to
 * GetLobbyData.
 */
#include "net/routing/ZentNetworkManager.h"

#include "account/session/AuthService.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "base/EnumNames.h"
#include "bonus/BonusRewardManager.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "net/URIConfig.h"
#include "net/routing/MaintenanceNotice.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsResponseType.h"

namespace hv {

namespace {

constexpr const char* kRtsFailedMessage = "ERR_Rts_CONNECTION_AND_LOGIN_FAILED1";
constexpr const char* kAutoLoginStarted = "session expired autoLogin initiated.";
constexpr const char* kConnectionLost = "Connection Lost: Retriying";

/// A server alert of the text, or nothing when it is none or has no message.
std::shared_ptr<AlertDialogInfo> ServerAlert(const std::string& data) {
    if (data.empty()) return nullptr;
    auto alert = AlertDialogInfo::ParseFromJSONData(data);
    // Dropping alerts without a message here is what lets FirstCommand, HasCommand and the
    // handlers below use the message without a null check.
    if (!alert || !alert->message) return nullptr;
    return alert;
}

// Has to run before the alert is queued, so that a pressed button finds its way to the router.
void UseRouter(const std::shared_ptr<AlertDialogInfo>& alert) {
    alert->actionCB = AlertResponseDelegate::Function(&ZentNetworkManager::AlertDialogActionListener);
}

// Returns a reference into the alert, valid only while the alert's message and its actions stay in
// place. The static empty string gives an alert without buttons something lasting to refer to.
const std::string& FirstCommand(const AlertDialogInfo& alert) {
    static const std::string none;
    return alert.message->Actions.empty() ? none : alert.message->Actions.front().Command;
}

// Searches all buttons, where FirstCommand looks at the first alone.
bool HasCommand(const AlertDialogInfo& alert, std::string_view command) {
    for (const AlertDialogAction& action : alert.message->Actions)
        if (action.Command == command) return true;
    return false;
}

// The FAILED state is set, and so broadcast, before the connection is cleared. Clearing is skipped
// when the client is neither connected nor logged in.
void FailAndClearRts(std::string_view what) {
    ZentNetworkManager::SetNetworkState(NetworkState::FAILED);
    GorvikUtils::Log(std::string(what) + ToString(NetworkState::FAILED), ZENTLogType::Critical);
    if (RtsManager::IsRtsConnected() || RtsManager::IsRtsLoggedIn()) RtsManager::pInstance().ClearRts();
}

bool OnSplashScene() { return Engine::Get().GetScenes().Current() == ZENTGameState::SplashScreen().SceneName; }

// Only these four result types make a failure count as a lost connection; a failed result of
// another type is judged by its body.
bool IsConnectionResult(RtsResponseType type) {
    return type == RtsResponseType::Connect || type == RtsResponseType::Login ||
           type == RtsResponseType::ConnectionLost || type == RtsResponseType::ConnectionFaileure;
}

} // namespace

// ---- start-up ----------------------------------------------------------------------------------------------------

void ZentNetworkManager::Register() {
    AuthService::Register();
    NetNeighbours& net = NetNeighbours::Get();
    net.networkKind = [] { return Reachability(); };
    net.networkErrorHandler = [](ResponseStatus status, std::string& message, const std::string& data) {
        return NetworkErrorHandler(status, message, data);
    };
    net.alertDialogActionListener = [](const std::shared_ptr<AlertDialogInfo>& info) {
        AlertDialogActionListener(info);
    };
    // The app settings find the endpoints of the native plugins' addresses in the request pump's table.
    AppNeighbours::Get().uriEntry = [](std::string_view key) -> std::optional<AppNeighbours::UriEntry> {
        const URIConfigItem* item = HTTPManager::Instance().GetURIInfo(key);
        if (!item) return std::nullopt;
        return AppNeighbours::UriEntry{item->_ServiceDisplayName, item->_ServicePath, item->_URI};
    };

    RtsNeighbours& rts = RtsNeighbours::Get();
    rts.rtsResponseHandler = [](bool success, RtsResponseType type, const std::string& cmd,
                                const std::string& data) -> std::optional<ResponseStatus> {
        std::string message;
        ResponseStatus status = ResponseStatus::Success;
        // Folds two outputs into one: no value means the caller goes on with the result, and a
        // value means it was handled here. That value can be Success, as for an age verification
        // alert. The error text is not passed on.
        if (!RtsResponseHandler(success, type, message, status, cmd, data)) return std::nullopt;
        return status;
    };
    rts.networkErrorHandler = [](ResponseStatus status, const std::string& message) {
        // The handler clears and refills its text argument, so it gets a copy, and the client's
        // own message has no influence. As the body is empty too, only SessionError and
        // InvalidCredentials can do more here than write a log line.
        std::string text = message;
        NetworkErrorHandler(status, text, {});
    };
    rts.getLobbyData = [] { GetLobbyData(); };
    rts.hideStatusDialog = [] { StatusDialog::Hide(); };
    rts.parseHourlyBonus = [](const std::string& bonus) {
        BonusRewardManager::Instance().ApplyLobbyData(Json::Parse(bonus));
    };
    rts.setDailyBonusEnabled = [](bool enabled) { BonusRewardManager::Instance().IsDailyBonusEnabled = enabled; };

    MessagesNeighbours::Get().alertDialogActionListener = [](const std::shared_ptr<AlertDialogInfo>& info) {
        AlertDialogActionListener(info);
    };
}

// A probe's text is returned unchanged, without a check against the three known names.
std::string ZentNetworkManager::Reachability() { return sReachability ? sReachability() : kLan; }

// ---- REST and real-time errors -----------------------------------------------------------------------------------

bool ZentNetworkManager::NetworkErrorHandler(ResponseStatus status, std::string& errorMsg, const std::string& data) {
    // Cleared first, so that a case which sets no text cannot leave an older message behind.
    errorMsg.clear();
    switch (status) {
    case ResponseStatus::Fail:
    case ResponseStatus::ServerError: {
        auto alert = ServerAlert(data);
        // Only a maintenance alert is taken over here. A Fail or ServerError with any other alert,
        // or with none, returns false and stays with the caller.
        if (!alert || alert->message->Code != AlertMessageCode::SERVER_MAINTENANCE) return false;
        ShowMaintenanceNotice(alert);
        return true;
    }
    case ResponseStatus::SessionError:
        return StartAutoLogin(errorMsg);
    case ResponseStatus::RedirectionError:
        return HandleRedirection(errorMsg, data);
    case ResponseStatus::InvalidCredentials:
        // Needs no body: the alert is built locally, and its only button leads to sign-in.
        RtsConnectionFail();
        return true;
    case ResponseStatus::ErrorMessage:
        return QueueErrorMessage(errorMsg, data);
    default:
        return false;
    }
}

bool ZentNetworkManager::StartAutoLogin(std::string& errorMsg) {
    // One automatic sign-in at a time: a second request that meets the lost session goes to its own delegate.
    if (GetNetworkState() == NetworkState::RE_AUTHENTICATING) return false;
    // The session service shows the reconnecting dialog and enters RE_AUTHENTICATING as it queues the sign-in.
    AuthService::AutoLogin();
    errorMsg = kAutoLoginStarted;
    return true;
}

// Without a usable alert in the body there is nowhere to redirect to, so the case is declined and
// neither state nor connection changes.
bool ZentNetworkManager::HandleRedirection(std::string& errorMsg, const std::string& data) {
    GorvikUtils::Log("Redirection Initiated");
    auto alert = ServerAlert(data);
    if (!alert) return false;
    GorvikUtils::Log(alert->message->Value, ZENTLogType::Critical);
    // A LOGIN button anywhere in the list is enough to drop the real-time connection, and this
    // happens before the user has pressed anything.
    if (HasCommand(*alert, AlertButtonCommand::LOGIN)) FailAndClearRts("");
    errorMsg = alert->message->Value;
    UseRouter(alert);
    if (alert->message->Code == AlertMessageCode::DIRECT_PROCESS) {
        // DIRECT_PROCESS acts as if the first button had been pressed, without a dialog. For an
        // alert with no buttons the command is empty and the router does nothing, yet the case
        // still counts as handled.
        alert->command = FirstCommand(*alert);
        AlertDialogActionListener(alert);
        return true;
    }
    AlertDialog::Create(alert);
    return true;
}

// Differs from a redirection in that it always shows the dialog and leaves the network state and
// the connection alone.
bool ZentNetworkManager::QueueErrorMessage(std::string& errorMsg, const std::string& data) {
    auto alert = ServerAlert(data);
    if (!alert) return false;
    errorMsg = alert->message->Value;
    UseRouter(alert);
    AlertDialog::Create(alert);
    return true;
}

// Works in stages, and the first match wins: an alert with buttons, then a failed connection
// result, then a body of type ERROR. An alert whose code and first command match no case falls
// through to the later stages; for example, one of type ERROR with RETRY_Rts first ends up queued
// by QueueErrorMessage.
bool ZentNetworkManager::RtsResponseHandler(bool success, RtsResponseType type, std::string& errorMsg,
                                            ResponseStatus& status, const std::string&, const std::string& data) {
    errorMsg.clear();
    status = ResponseStatus::Success;
    if (auto alert = ServerAlert(data); alert && !alert->message->Actions.empty()) {
        errorMsg = alert->message->Value;
        UseRouter(alert);
        const std::string& first = FirstCommand(*alert);
        if (alert->message->Code == AlertMessageCode::AGE_VERIFICATION) {
            AlertDialog::Create(alert);
            return true;
        }
        if (first == AlertButtonCommand::AUTO_LOGIN) {
            // Signing in again needs no choice from the user, so the command is run at once and no
            // dialog is shown.
            alert->command = first;
            AlertDialogActionListener(alert);
            return true;
        }
        if (first == AlertButtonCommand::LOGIN) {
            alert->command = first;
            // The connection is dropped now, while the sign-in itself waits for the user to press
            // the button.
            FailAndClearRts("RtsResponseHandler : ");
            AlertDialog::Create(alert);
            return true;
        }
    }
    if (!success && IsConnectionResult(type)) {
        // On the splash scene no retry alert is queued, but the result is still reported as
        // ServerError and the state still becomes FAILED.
        if (!OnSplashScene()) RtsConnectionRetry();
        errorMsg = kConnectionLost;
        status = ResponseStatus::ServerError;
        SetNetworkState(NetworkState::FAILED);
        return true;
    }
    if (data.empty()) return false;
    // This check looks at the type only. An ERROR alert without a message passes it, but
    // QueueErrorMessage then declines it, so the result goes back to the caller as not handled.
    if (!IsErrorAlert(AlertDialogInfo::ParseFromJSONData(data))) return false;
    status = ResponseStatus::ErrorMessage;
    return NetworkErrorHandler(ResponseStatus::ErrorMessage, errorMsg, data);
}

bool ZentNetworkManager::IsErrorAlert(const std::shared_ptr<AlertDialogInfo>& alertInfo) {
    return alertInfo && alertInfo->type == AlertMessageType::ERROR;
}

// ---- the real-time connection -------------------------------------------------------------------------------------

std::shared_ptr<AlertDialogInfo>
ZentNetworkManager::RtsAlert(const std::vector<std::pair<std::string, std::string>>& buttons) {
    // Each pair is a caption followed by its command, and the buttons keep the order of the list.
    // The router is attached here, so callers only have to queue the alert.
    std::vector<AlertDialogAction> actions;
    actions.reserve(buttons.size());
    for (auto& [caption, command] : buttons)
        actions.emplace_back(caption, command);
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(NetText(kRtsFailedMessage), {}, {}, actions);
    UseRouter(alert);
    return alert;
}

// Cancelling is not a plain close: it carries the LOGIN command and so ends the session. Retrying
// runs RetryRts, which logs out and asks for lobby data again.
void ZentNetworkManager::RtsConnectionRetry() {
    AlertDialog::Create(RtsAlert(
        {{AlertButton::CANCEL(), AlertButtonCommand::LOGIN}, {AlertButton::RETRY(), AlertButtonCommand::RETRY_Rts}}));
}

// For a refused log-in no retry is offered. The status dialog is hidden before the alert is
// queued, so the user is not left with a waiting notice.
void ZentNetworkManager::RtsConnectionFail() {
    GorvikUtils::Log("Rts Connection Fail");
    StatusDialog::Hide();
    AlertDialog::Create(RtsAlert({{AlertButton::OK(), AlertButtonCommand::LOGIN}}));
}

void ZentNetworkManager::GetLobbyData() {
    // The session service owns the lobby-connect request and its answer: dialog, GET_Rts_LOBBY, the request, and
    // on a usable lobby block the connection with automatic log-in; any other answer ends in the failure alert.
    AuthService::GetLobbyData();
}

} // namespace hv
