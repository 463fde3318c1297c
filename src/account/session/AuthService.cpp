/*
 * Signs the player in over HTTP and then over the real-time connection, with SessionNetwork's
 * state telling the steps apart. Sign-in requests and the start-up answer all pass through
 * ProcessAuthResponse, which stores the session and starts ConnectRts; RtsResponse later completes
 * the sign-in and sets READY. A request in mProcessingLoginRequest spans both steps and marks a
 * sign-in as under way until ClearPending drops it. ClearSession takes the session down again, and
 * both logout paths and the LOGIN alert command end there.
 */
#include "account/session/AuthService.h"
#include "account/login/LoginRequest.h"
#include "account/records/AutheticationResponse.h"
#include "account/records/UserInfo.h"
#include "account/session/CommonAuthRequest.h"
#include "account/session/SecretTokens.h"
#include "account/session/SessionNetwork.h"
#include "account/session/ValidationService.h"
#include "account/session/VerifyTockenRequest.h"
#include "account/settings/Language.h"
#include "account/settings/SettingsRequest.h"
#include "app/config/Constants.h"
#include "app/core/AppNeighbours.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "bonus/BonusRewardManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "messages/notifications/NotificationManager.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsRequest.h"
#include "store/receipts/PendingReceipts.h"

namespace hv {

HV_COMPONENT(AuthService);

/// The real-time layer holds its listeners weakly and by shared owner; this one forwards to the service while it
/// lives.
class AuthRtsListener final : public IRtsResponseListner {
public:
    explicit AuthRtsListener(Ref<AuthService> service) : mService(service) {}
    void RtsResponse(ResponseStatus status, RtsResponseType type, const std::string& cmd, const Json&,
                     const std::string& errorMsg) override {
        if (auto* service = mService.Get()) service->RtsResponse(status, type, cmd, errorMsg);
    }

private:
    Ref<AuthService> mService;
};

namespace {

constexpr const char* kChannel = "account";
// The quotes belong to the search text, so PendingCarriedReceipts finds the complete JSON key and
// not a longer name that merely contains it.
constexpr const char* kReceiptsKey = "\"txnReconcile\"";

void Report(const char* what, const std::string& errorText) { LogInfo(kChannel, "{} : {}", what, errorText); }

} // namespace

// ---- instance ----

AuthService& AuthService::Instance() {
    // Once OnDestroyed has reset mInstance, the next call builds a new object, component and
    // listener.
    if (mInstance) return *mInstance;
    Ref<Object> object = Engine::Get().GetWorld().Create(AUTH_SERVICE_NAME);
    object->MakePersistent();
    mInstance = object->Add<AuthService>();
    // This member is the shared owner that keeps the listener alive; with only the real-time
    // layer's weak hold it would expire when this function returns.
    mInstance->mRtsListener = std::make_shared<AuthRtsListener>(mInstance);
    RtsManager::RequestHandler().SetAuthLisner(mInstance->mRtsListener);
    return *mInstance;
}

// Asks without creating; Instance() would build the service as a side effect of the question.
bool AuthService::Exists() { return bool(mInstance); }

void AuthService::OnDestroyed() {
    // Only the current instance resets the pointer, so a component destroyed after a newer one
    // took its place leaves the newer one registered.
    if (mInstance.Get() == this) mInstance.Reset();
}

void AuthService::Register() {
    SessionNetwork::Register();
    RtsNeighbours& rts = RtsNeighbours::Get();
    rts.sessionToken = [] { return ZentTocken(); };
    // A lobby hook that is already set is kept.
    if (!rts.getLobbyData) rts.getLobbyData = [] { GetLobbyData(); };
    // The real-time login's user block names the player as the sign-in answer's does (the chat's "name" is read
    // from what it stores).
    rts.parseUserInfo = [](const std::string& userInfoJson) { UserInfo::ToJson(userInfoJson); };
    AppNeighbours::Get().isSessionActive = [] { return IsSessionActive(); };
    // This is a plain value, not a hook: it is filled once here and then kept current by the
    // ZentTocken setter, while sessionToken above reads the store at each call. The same holds for
    // authToken below.
    NetNeighbours::Get().zentToken = ZentTocken();
    NetNeighbours::Get().pendingTransactions = [] { return PendingReceipts::GetPendingTransactionInfo(); };
    PendingReceipts::Register(clearPendingTransactions);
    PendingReceipts::provider = [] { return Provider(); };
    PendingReceipts::hasSessionToken = [] { return IsZentTockenAvailable(); };
    NetNeighbours::Get().authToken = AuthTocken();
    NetNeighbours::Get().sendSoundSetting = [](const std::string& value,
                                               std::function<void(const HTTPResponse&)> answer) {
        SettingsRequest::CreateSetUserSettingsRequest({SettingsRequest::RequestParameterType::Sound, value},
                                                      HTTPResponseDelegate::Function(std::move(answer)))
            ->SendReq();
    };
    // The player's language choice is the account side's; it holds from the first screen on.
    Language::ApplyStored();
}

// ---- stored session ----

std::string AuthService::ZentTocken() { return SecretTokens::Get(SESSION_ID); }

void AuthService::ZentTocken(const std::string& value) {
    // The store and the REST client's value change together. Writing only the store would leave
    // requests with the previous token.
    SecretTokens::Set(SESSION_ID, value);
    NetNeighbours::Get().zentToken = value;
}

std::string AuthService::AuthTocken() { return SecretTokens::Get(AUTH_TOCKEN); }

void AuthService::AuthTocken(const std::string& value) {
    SecretTokens::Set(AUTH_TOCKEN, value);
    NetNeighbours::Get().authToken = value;
}

// Both halves are needed. A player whose real-time log-in still stands counts as inactive once the
// keep-alive is stopped, which is why RestoreLiveSession and RtsResponse start it again.
bool AuthService::IsSessionActive() { return RtsManager::IsRtsLoggedIn() && ValidationService::Exists(); }

std::string AuthService::Provider() { return PlayerPrefs::GetString(PROVIDER); }
void AuthService::Provider(const std::string& value) { PlayerPrefs::SetString(PROVIDER, value); }

// ---- alerts ----

std::shared_ptr<AlertDialogInfo> AuthService::LoginAlert(const std::string& text) {
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        text, {}, {}, {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::LOGIN)});
    // The alert is built without a callback, so the router must be attached here for OK to reach
    // RouteCommand and clear the session.
    UseCommandRouter(alert);
    return alert;
}

bool AuthService::RouteCommand(const std::string& command) {
    if (command == AlertButtonCommand::LOGIN || command == AlertButtonCommand::EMAIL_NOT_FOUND) {
        ClearSession(true, true);
        return true;
    }
    // True here means that the request was started, not that the sign-in worked; AutoLoginListener
    // deals with the result.
    if (command == AlertButtonCommand::AUTO_LOGIN) return AutoLogin();
    return false;
}

void AuthService::UseCommandRouter(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return;
    // This replaces any callback the alert already had.
    alert->actionCB = AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& info) {
        if (!info || info->command.empty()) return;
        // Session commands are tried first, and only what RouteCommand declines goes on to the
        // app-wide listener, so no command runs in both.
        if (RouteCommand(info->command)) return;
        if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(info);
    });
}

// ---- signing in ----

void AuthService::SendAuthRequest(const std::shared_ptr<LoginRequest>& request) {
    if (!request) return;
    // One sign-in runs at a time. A second caller hears Busy through its own handler, while the
    // running request and the saved state stay untouched.
    if (mProcessingLoginRequest) {
        if (auto* handler = request->RequestCallback().Get())
            handler->LoginResponse(LoginStatus::Busy, nullptr, nullptr);
        return;
    }
    mProcessingLoginRequest = request;
    // Must be read before AUTHENTICATING is set below; RestoreLiveSession uses it to tell whether
    // a live session lay under a refused request.
    mStateBeforeLogin = SessionNetwork::State();
    // The service takes the HTTP answer itself. The form that asked is reached separately, through
    // RequestCallback() in SendLoginStatus.
    request->SetCallback(HTTPResponseDelegate::Bind(this, &AuthService::AuthRequestListner));
    request->SendReq();
    // RtsResponse treats a real-time log-in as the end of a sign-in only in this state or in
    // RE_AUTHENTICATING.
    SessionNetwork::State(NetworkState::AUTHENTICATING);
}

// Puts READY back after a refusal, but only if the state was READY before the request and the
// real-time client is still logged in. A first sign-in that began at INACTIVE returns at once and
// changes nothing.
void AuthService::RestoreLiveSession() {
    // A request of a signed-in player (a password change) that is refused leaves the session as it was: ready,
    // with its keep-alive.
    if (mStateBeforeLogin != NetworkState::READY || !RtsManager::IsRtsLoggedIn()) return;
    SessionNetwork::State(NetworkState::READY);
    if (!ValidationService::Exists()) StartValidation();
}

// Looks into the data of the request that was sent, not at what is pending now: a receipt that
// turned up after the request was built did not travel with it and must not be dropped. Ask before
// ClearPending, as the result is false without a request.
bool AuthService::PendingCarriedReceipts() const {
    return mProcessingLoginRequest && mProcessingLoginRequest->GetPostData().find(kReceiptsKey) != std::string::npos;
}

void AuthService::AuthRequestListner(const HTTPResponse& response) {
    std::shared_ptr<AlertDialogInfo> alert;
    auto answer = response.responseStatus == ResponseStatus::Success
                      ? AutheticationResponse::ToJson(response.responseData)
                      : nullptr;
    // A null answer has two sources: a status other than Success, or a Success whose body gave no
    // answer. The second ends in the last branch with ERROR_INVALID_RESPONSE.
    if (answer) {
        Verdict verdict = ProcessAuthResponse(answer, PendingCarriedReceipts());
        // The pending request is kept on this path, so that RtsResponse can still reach the form
        // and a second sign-in meanwhile gets Busy.
        if (verdict.accepted) return; // the real-time result completes the sign-in
        alert = verdict.alert;
    } else if (response.responseStatus == ResponseStatus::Fail ||
               response.responseStatus == ResponseStatus::ServerError) {
        // The alert that came with the response is preferred; the HTTP error text is used only
        // when there is none.
        alert = response.alertinfo;
        if (alert)
            UseCommandRouter(alert);
        else
            alert = LoginAlert(response.httpErrorText);
    } else {
        alert = LoginAlert(NetText("ERROR_INVALID_RESPONSE"));
    }
    // The order matters: a live session is back at READY before the handlers hear Failed, and
    // ClearPending comes last because SendLoginStatus finds the form through the pending request.
    RestoreLiveSession();
    SendLoginStatus(LoginStatus::Failed, alert, nullptr);
    Report("failed", response.httpErrorText);
    ClearPending();
}

// All checks run before anything is stored, so a refused answer leaves the tokens, the lobby
// address and the user properties as they were. The alert of the first failed check is the one
// returned.
AuthService::Verdict AuthService::ProcessAuthResponse(const std::shared_ptr<AutheticationResponse>& answer,
                                                      bool carriedReceipts) {
    if (!answer->SessionInfo) return {false, LoginAlert(NetText("ERROR_LOGIN_FAILED"))};
    if (!answer->LobbyConnect) return {false, LoginAlert(NetText("ERR_Rts_CONNECTION_AND_LOGIN_FAILED1"))};
    const auto& access = answer->SessionInfo->UserAccess;
    // A session without its access block is refused: the block is what says the user may play at all.
    if (!access) return {false, LoginAlert(NetText("ERROR_LOGIN_FAILED"))};
    if (!access->ErrorMsg.empty()) return {false, LoginAlert(access->ErrorMsg)};

    const LobbyConnectInfo& lobby = *answer->LobbyConnect;
    {
        PlayerPrefs::Batch batch; // what the answer stores is saved once, before the real-time sign-in starts
        PlayerPrefs::SetString(Constants::ZONE, lobby.name);
        PlayerPrefs::SetString(Constants::IP, lobby.server);
        PlayerPrefs::SetInt(Constants::PORT, lobby.port);
        SetSessionInfo(*answer);
        // Without a user block both stay nullopt and are passed on as absent, not as empty
        // strings.
        std::optional<std::string> name, id;
        if (answer->UserInfo) {
            name = answer->UserInfo->UserName;
            id = answer->UserInfo->ExternalUuid;
        }
        UserProperty::SetUserProperty(name, id);
        if (const auto& channel = answer->SessionInfo->Channel)
            UserProperty::SetChannelInfo(channel->Channel, channel->Category);
        // Only a sign-in that carried the pending receipts has reconciled them.
        if (carriedReceipts && clearPendingTransactions) clearPendingTransactions();
    }
    // Kept for the handlers: the real-time result arrives without the HTTP answer, and RtsResponse
    // has to hand them both together.
    mAuthResponse = answer;
    RtsManager::RequestHandler().ConnectRts(lobby.server, lobby.port, true, true);
    return {true, nullptr};
}

// Relies on ProcessAuthResponse having found SessionInfo present.
void AuthService::SetSessionInfo(const AutheticationResponse& answer) {
    const SessionInfo& session = *answer.SessionInfo;
    AuthTocken(session.AuthToken);
    ZentTocken(session.ZentToken);
    // An answer that names no provider leaves the stored one in place, whereas the tokens and the
    // account type are overwritten even by empty values.
    if (!session.Provider.empty()) Provider(session.Provider);
    PlayerPrefs::SetString(Constants::ACC_TYPE, session.AccountType);
}

void AuthService::RtsResponse(ResponseStatus status, RtsResponseType type, const std::string&, const std::string&) {
    // Any other status ends the sign-in whatever the response type, since the type is looked at
    // only further down.
    if (status != ResponseStatus::Success && status != ResponseStatus::Reconnected) {
        SendLoginStatus(LoginStatus::Failed, nullptr, mAuthResponse);
        // The next SendAutoLoginRequest then builds a new request instead of reusing this one.
        mVerifyTockenRequest.reset();
        ClearPending();
        return;
    }
    if (type != RtsResponseType::Login) return;
    // The copy keeps the state found on entry for the tests below, even if a handler called by
    // SendLoginStatus changes it.
    NetworkState state = SessionNetwork::State();
    if (state == NetworkState::AUTHENTICATING || state == NetworkState::RE_AUTHENTICATING) {
        LogInfo(kChannel, "Auto service set everythin after rts login success");
        IsProcessingUserConversion = false;
        // The keep-alive has to exist before the handlers hear Success, or one that asks
        // IsSessionActive() would be told no.
        StartValidation();
        SendLoginStatus(LoginStatus::Success, nullptr, mAuthResponse);
        ClearPending();
        if (state == NetworkState::RE_AUTHENTICATING) StatusDialog::Hide();
        // READY is broadcast after the pending request is gone, so a listener that starts a
        // request at once is not turned away as Busy.
        SessionNetwork::State(NetworkState::READY);
        return;
    }
    // These states belong to a live session that is reconnecting, so no login handler is told.
    // GetLobbyData shows the status dialog when it sets GET_Rts_LOBBY, and that state therefore
    // hides it again.
    if (state == NetworkState::GET_Rts_LOBBY || state == NetworkState::Rts_RERTY_INT) {
        if (state == NetworkState::GET_Rts_LOBBY) StatusDialog::Hide();
        SessionNetwork::State(NetworkState::READY);
        // A failure on the way stopped the session's keep-alive; without it the session counts as inactive, and
        // pushes that need one would wait for ever.
        if (!ValidationService::Exists()) StartValidation();
    }
}

// Up to two listeners hear the result: the form of the pending request and the handler registered
// by AuthResponseHandler. A start-up answer has no request in the slot, so only the registered
// handler hears it; that handler stays registered for later sign-ins too.
void AuthService::SendLoginStatus(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& alert,
                                  const std::shared_ptr<AutheticationResponse>& answer) {
    if (mProcessingLoginRequest)
        if (auto* form = mProcessingLoginRequest->RequestCallback().Get()) form->LoginResponse(status, alert, answer);
    if (auto* handler = mResponseHandler.Get()) handler->LoginResponse(status, alert, answer);
}

bool AuthService::AuthResponseHandler(const std::shared_ptr<AutheticationResponse>& authResponse,
                                      LoginHandlerRef handler) {
    if (!authResponse) return false;
    AuthService& service = Instance();
    // The answer of the start-up check: that request carries the pending receipts whenever there are any, and no
    // purchase can make one pending before it is answered, so a receipt pending now travelled with it.
    const auto& pending = NetNeighbours::Get().pendingTransactions;
    const bool carried = pending && pending().has_value();
    Verdict verdict = service.ProcessAuthResponse(authResponse, carried);
    if (verdict.accepted) {
        // Registered only on acceptance; a refused caller is told directly below and is not kept.
        service.mResponseHandler = handler;
        // The real-time log-in completes a sign-in only while one is under way; an answer handed in from outside
        // starts one, or its handler would never hear the result.
        if (SessionNetwork::State() != NetworkState::RE_AUTHENTICATING)
            SessionNetwork::State(NetworkState::AUTHENTICATING);
        return true;
    }
    if (auto* form = handler.Get()) form->LoginResponse(LoginStatus::Failed, verdict.alert, authResponse);
    return false;
}

// ---- keep-alive ----

void AuthService::StartValidation() {
    // Any running keep-alive is replaced, so a new sign-in never goes on with the one of the
    // session before.
    ValidationService::StopService();
    Ref<ValidationService> service = ValidationService::Init();
    service->Owner()->SetParent(Owner());
    service->ResetLogin();
}

// Ends more than the keep-alive: the account type, the stored lobby address and the user info go
// as well. The tokens and the provider stay, which lets SendAutoLoginRequest call this first and
// still sign in with what is stored.
void AuthService::StopValidation() {
    ValidationService::StopService();
    for (const char* key : {Constants::ACC_TYPE, Constants::ZONE, Constants::IP, Constants::PORT})
        PlayerPrefs::DeleteKey(key);
    LogInfo(kChannel, "Clear Session success");
    UserProperty::ClearUserInfo();
}

// ---- automatic sign-in ----

bool AuthService::AutoLogin() {
    Instance().SendAutoLoginRequest();
    return true;
}

void AuthService::SendAutoLoginRequest() {
    StatusDialog::Show(NetText("WARNING_RECONNECTING"), NetText("WARNING_RECONNECTING_MSG"));
    StopValidation();
    if (!mVerifyTockenRequest) mVerifyTockenRequest = VerifyTockenRequest::CreateAutoLoginRequest();
    // Set on every run, as the request may be one kept from an earlier attempt.
    mVerifyTockenRequest->SetCallback(HTTPResponseDelegate::Bind(this, &AuthService::AutoLoginListener));
    // Filling the slot makes SendAuthRequest answer Busy meanwhile and gives
    // PendingCarriedReceipts the right request to look into.
    mProcessingLoginRequest = mVerifyTockenRequest;
    mVerifyTockenRequest->SendReq();
    SessionNetwork::State(NetworkState::RE_AUTHENTICATING);
}

void AuthService::AutoLoginListener(const HTTPResponse& response) {
    std::shared_ptr<AlertDialogInfo> alert;
    ResponseStatus status = response.responseStatus;
    if (status == ResponseStatus::Success) {
        auto answer = AutheticationResponse::ToJson(response.responseData);
        // The verdict's own alert is not shown here: an unreadable answer and a refused one both
        // end in the general server error.
        if (answer && ProcessAuthResponse(answer, PendingCarriedReceipts()).accepted) return;
        alert = LoginAlert(NetText("ERR_HTTP_SERVER_INTERNAL"));
    } else if ((status == ResponseStatus::Fail || status == ResponseStatus::ServerError) && response.alertinfo) {
        alert = response.alertinfo;
        // The OK button is given the LOGIN command, so pressing it clears the session and opens
        // the welcome screen. Other buttons keep their commands.
        if (alert->message)
            for (AlertDialogAction& action : alert->message->Actions)
                if (action.Button == AlertButton::OK()) action.Command = AlertButtonCommand::LOGIN;
        UseCommandRouter(alert);
    } else if (status == ResponseStatus::Fail || status == ResponseStatus::ServerError) {
        alert = LoginAlert(NetText("ERR_HTTP_SERVER_INTERNAL"));
    } else if (response.alertinfo && response.alertinfo->message && !response.alertinfo->message->Actions.empty()) {
        // The remaining statuses offer another try. The first button becomes RETRY and CANCEL is
        // added at the end: a lone OK turns into RETRY, CANCEL, and two buttons A, B turn into
        // RETRY, B, CANCEL. The test for a non-empty list is what makes front() valid.
        alert = response.alertinfo;
        auto& actions = alert->message->Actions;
        actions.front() = AlertDialogAction(AlertButton::RETRY(), AlertButtonCommand::AUTO_LOGIN);
        actions.emplace_back(AlertButton::CANCEL(), AlertButtonCommand::LOGIN);
        UseCommandRouter(alert);
    } else {
        alert = LoginAlert(NetText("ERROR_INVALID_RESPONSE"));
    }
    // The player learns of the failure from this alert; SendLoginStatus is not called on this
    // path.
    AlertDialog::Create(alert);
    Report("failed", response.httpErrorText);
    ClearPending();
    SessionNetwork::State(NetworkState::FAILED);
    StatusDialog::Hide();
}

// ---- the live session's lobby ----

void AuthService::GetLobbyData() {
    AuthService& service = Instance();
    StatusDialog::Show(NetText("WARNING_RECONNECTING"), NetText("WARNING_RECONNECTING_MSG"));
    // With this state RtsResponse takes its reconnect branch when the log-in arrives, instead of
    // finishing a sign-in that nobody started.
    SessionNetwork::State(NetworkState::GET_Rts_LOBBY);
    auto request = CommonAuthRequest::CreateRtsGetLobbyRequest(
        HTTPResponseDelegate::Bind(&service, &AuthService::LobbyDataListener));
    // Null means that no session token is stored. No listener will run then, so the dialog has to
    // come down here.
    if (!request) {
        StatusDialog::Hide();
        AlertDialog::Create(LoginAlert(NetText("ERR_Rts_CONNECTION_AND_LOGIN_FAILED1")));
        return;
    }
    request->SendReq();
}

void AuthService::LobbyDataListener(const HTTPResponse& response) {
    // The body is parsed before the status is known; the condition below accepts it only with
    // Success and a lobby object in it.
    Json lobby = Json::Parse(response.responseData)["lobby"];
    auto info = response.responseStatus == ResponseStatus::Success && lobby.IsObject()
                    ? LobbyConnectInfo::ToJson(lobby.Dump())
                    : nullptr;
    if (!info) {
        StatusDialog::Hide();
        AlertDialog::Create(LoginAlert(NetText("ERR_Rts_CONNECTION_AND_LOGIN_FAILED1")));
        return;
    }
    // The dialog stays up, and RtsResponse hides it once the log-in succeeds.
    RtsManager::RequestHandler().ConnectRts(info->server, info->port, true, false);
}

// ---- ending a session ----

void AuthService::ClearTocken() {
    // An empty value deletes the stored key and also empties the REST client's value. The provider
    // is left as it is.
    AuthTocken({});
    ZentTocken({});
    mAuthResponse.reset();
    UserProperty::IsTrellisCardAttached(false);
}

void AuthService::ClearSession(bool switchToLogin, bool clearTocken) {
    // A connect still under way goes too: its answer must not log this session in afterwards.
    if (RtsManager::Exists()) RtsManager::pInstance().ClearRts();
    if (Exists()) {
        Instance().StopValidation();
        if (ViewController::IsActive())
            ViewController::pInstance()->ForceReleaseViewController(StatusHandler(&Instance()));
    }
    // Instance() creates the service if there was none, so the rest of the clean-up runs alike in
    // both cases.
    AuthService& service = Instance();
    // The slot must be free before the welcome screen comes up, or the next sign-in would be
    // answered Busy.
    service.ClearPending();
    AlertDialog::ClearAllAlerts();
    if (HTTPManager::Exists()) HTTPManager::Instance().ClearHttp(switchToLogin);
    SessionNetwork::State(NetworkState::INACTIVE);
    UserProperty::ClearUserProperty();
    UserPlayModeInfo.reset();
    if (clearTocken) {
        service.ClearTocken();
        // The next player must not be offered this one's hourly bonus before the lobby says what it is.
        BonusRewardManager::Instance().HourlyBonusInfo = nullptr;
    }
    if (clearTocken && NotificationManager::Exists()) NotificationManager::Instance()->ClearNotificationQueue();
    // With false the caller stays on the present view, and the conversion flag is left alone.
    if (!switchToLogin) return;
    UserProperty::ClearUserPropertyWhenSwitchToLogin();
    IsProcessingUserConversion = false;
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
}

void AuthService::LogoutApp(bool forceLogout) {
    // Without the keep-alive the session counts as inactive, so no logout request is sent and only
    // the local side is cleared.
    if (!ValidationService::Exists()) {
        ClearSession(true, true);
        return;
    }
    AuthService& service = Instance();
    if (!forceLogout) {
        // The ordinary logout waits: nothing is cleared until LogOutListner gets the answer.
        LoginRequest::Logout(HTTPResponseDelegate::Bind(&service, &AuthService::LogOutListner))->SendReq();
        return;
    }
    // The forced logout does not wait for an answer. ClearSession comes last, because it deletes
    // the tokens that are still stored while the request is made.
    LoginRequest::Logout({})->SendReq();
    RtsManager::RequestHandler().Logout();
    ClearSession(true, true);
}

// The response is not looked at, so a logout request that failed still signs the player out on
// this device.
void AuthService::LogOutListner(const HTTPResponse&) {
    RtsManager::RequestHandler().Logout();
    ClearSession(true, true);
}

} // namespace hv
