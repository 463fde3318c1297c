/*
 * Keeps one real-time connection for the application: connects, logs in, reports results and
 * reconnects when the link dies. ConnectRts creates a client whose listeners lead back here;
 * OnFixed pumps it, so the client event handlers run inside that pump. Connect, login and logout
 * results go to mCallback through Report, while server messages go to the request handler through
 * Forward. Recovery is driven by the connection timer, the loss timer and the keep-alive count in
 * OnFrame. A dropped client is parked in mRetired until the pump ends, since one of its listeners
 * may still be running.
 */
#include "net/rts/RtsManager.h"

#include "app/config/Constants.h"
#include "app/core/PersistentObject.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/rts/RtsLog.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsRecords.h"
#include "net/rts/RtsRequest.h"

#include <exception>
#include <utility>

namespace hv {

namespace {

constexpr const char* kChannel = "Rts";
constexpr const char* kConnectionTimer = "ConnectionTimer";
constexpr const char* kLossTimer = "LossTimer";
constexpr const char* kReconnect = "Reconnect";
constexpr const char* kTimedOut = "Client Connection TimedOut";
constexpr const char* kNull = "Null";
constexpr const char* kRecipientOffline = "Recipient is not online";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void Call(const RtsServerCallBack& callback, bool success, RtsResponseType type, const RtsEvent& evt,
          const std::string& errorMsg) {
    if (callback) callback(success, type, evt, errorMsg);
}

std::chrono::system_clock::time_point Now() { return Engine::Get().GetClock().WallNow(); }

// A wall-clock difference, so it jumps or turns negative when the system time is changed; here it
// only feeds log lines.
long long MillisSince(std::chrono::system_clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - then).count();
}

} // namespace

RtsManager::RtsManager() = default;
RtsManager::~RtsManager() = default;

// The limits are copied from the constants when the instance is created; later calls return early
// and leave them alone.
RtsManager& RtsManager::pInstance() {
    if (mInstance) return *mInstance;
    mInstance = AddPersistent<RtsManager>("RtsManager");
    MaxConnectionTime = Rts_CONNECTION_TIMEOUT;
    KeepAliveInterval = ZENT_Rts_PING_INTERVAL;
    RetryAttempts = Rts_RETRY_ATTEMPTS;
    SetRtsCredentials("", "", "", "", false);
    return *mInstance;
}

RtsRequest& RtsManager::RequestHandler() {
    RtsManager& manager = pInstance();
    if (!manager.mRequestHandler) manager.mRequestHandler = std::make_unique<RtsRequest>(manager);
    return *manager.mRequestHandler;
}

// Looks at mInstance instead of calling pInstance, so that asking does not create the manager. No
// instance or no client counts as not connected.
bool RtsManager::IsRtsConnected() { return mInstance && mInstance->mRtsServer && mInstance->mRtsServer->IsConnected(); }

bool RtsManager::IsRtsLoggedIn() {
    return mInstance && mInstance->mRtsServer && mInstance->mRtsServer->IsJoinedInZone();
}

// An empty token, uid or zone falls back to the session token or the saved preference, so a call
// with four empty strings reloads them. The password has no fallback and becomes empty in such a
// call. Clearing leaves Zone as it was.
void RtsManager::SetRtsCredentials(const std::string& token, const std::string& uid, const std::string& pwd,
                                   const std::string& zone, bool doClearCredentials) {
    if (doClearCredentials) {
        Password.clear();
        UserId.clear();
        ZentTocken.clear();
        return;
    }
    const RtsNeighbours& neighbours = RtsNeighbours::Get();
    ZentTocken = token.empty() ? neighbours.SessionToken() : token;
    UserId = uid.empty() ? PlayerPrefs::GetString(Constants::USER_ID) : uid;
    Zone = zone.empty() ? PlayerPrefs::GetString(Constants::ZONE) : zone;
    Password = pwd;
}

// ---- Connecting and logging in

void RtsManager::ConnectRts(const std::string& serverIp, int servePort, bool autoLogin, bool forceReconnect,
                            const RtsServerCallBack& callback) {
    if (mRtsServer) {
        bool sameServer = mRtsServer->CurrentIp() == serverIp && mRtsServer->CurrentPort() == servePort;
        // An open connection to the same server that lacks only the login is reused. Any other
        // case with a client present has to get rid of that client first.
        if (!forceReconnect && mRtsServer->IsConnected() && !mRtsServer->IsJoinedInZone() && sameServer) {
            SetRtsCredentials("", "", "", "", false);
            Login(ZentTocken, UserId, Password, Zone, nullptr);
            return;
        }
        // The task carries the callback itself, because Logout(nullptr) below clears mCallback.
        // ClearRts stops tasks by the two timer names only, so this one survives DisconnectRts.
        Start(ReconnectTask(serverIp, servePort, autoLogin, callback), kReconnect);
        // A joined client is asked to log out and is dropped in OnLogout once the answer is
        // delivered; any other client is dropped at once.
        if (mRtsServer->IsJoinedInZone())
            Logout(nullptr);
        else
            DisconnectRts(nullptr, false);
        return;
    }
    try {
        // Throws when there is no socket transport. mRtsServer then stays null and the catch below
        // reports a failed connect.
        CreateClient();
        RtsLog("[RtsManager | ConnectRts | ATTEMPTING] {}:{}", serverIp, servePort);
        SetRtsCredentials("", "", "", "", false);
        rtsConnectionReqTime = Now();
        mRtsServer->Connect(serverIp, servePort);
        // Without a callback an earlier mCallback stays in place and no timer is started here.
        if (callback) {
            StartConnectionTimer();
            mCallback = callback;
        }
        // Setting this after Connect is in time, because the server's answer is handled in a later
        // OnFixed.
        mAutoLogin = autoLogin;
    } catch (const std::exception& error) {
        LogWarning(kChannel, "[RtsManager | ConnectRts | ERROR]{}", error.what());
        Call(callback, false, RtsResponseType::Connect, RtsEvent(), error.what());
    }
}

// The parameters are copies because the task outlives the caller's strings. If the old client
// still waits for its logout answer on the next frame, ConnectRts takes its reconnect branch again
// and schedules another round; the new connection is made once mRtsServer is null.
Task RtsManager::ReconnectTask(std::string ip, int port, bool autoLogin, RtsServerCallBack callback) {
    co_await NextFrame();
    ConnectRts(ip, port, autoLogin, true, callback);
}

void RtsManager::Login(const std::string& token, const std::string& userId, const std::string& pwd,
                       const std::string& zone, const RtsServerCallBack& callback) {
    if (!IsRtsConnected()) {
        Call(callback, false, RtsResponseType::Login, RtsEvent(), " Server Not Connected");
        return;
    }
    // The test is on the stored ZentTocken and Zone, not on the arguments.
    if (ZentTocken.empty() || Zone.empty()) {
        // The token's value never reaches a message: only whether it is there.
        std::string message =
            "Invalid Credentials:- ZentTocken:" + std::string(ZentTocken.empty() ? "" : "****") + "|| Zone: " + Zone;
        Call(callback, false, RtsResponseType::Login, RtsEvent(), message);
        // Told to mCallback as well, since an automatic login passes no callback of its own.
        Report(false, RtsResponseType::Login, RtsEvent(), message);
        return;
    }
    if (IsRtsLoggedIn()) {
        RtsLog("[RtsManager | Login ] Already Logged In");
        Call(callback, false, RtsResponseType::Login, RtsEvent(), "Already Logged In");
        return;
    }
    RtsLog("[RtsManager | Login | ATTEMPTING] UserID:{}", userId);
    rtsLoginReqTime = Now();
    Json params = Json::MakeObject();
    params.SetText("ZentToken", token);
    // The userId argument is only logged: the user name sent is the external UDID, and the token
    // travels in the params.
    mRtsServer->Login(UserProperty::UDID_EXTERNAL(), pwd, zone, params);
    // The connection timer also guards the login. If no answer comes, RetryConnection finds the
    // connection up but the login missing and sends the login again.
    StartConnectionTimer();
    if (callback) mCallback = callback;
}

void RtsManager::Logout(RtsServerCallBack callback) {
    if (mRtsServer) mRtsServer->Logout();
    mCallback = std::move(callback);
}

// Turns the keep-alive off and drops the client. The callback is not called here; it is kept for a
// later Report, and only if mCallback is empty.
void RtsManager::DisconnectRts(RtsServerCallBack callback, bool) {
    mPrevPingTime = -1;
    if (mRtsServer && mRtsServer->IsConnected()) mRtsServer->Disconnect();
    ClearRts();
    if (!mCallback) mCallback = std::move(callback);
}

void RtsManager::ClearRts() {
    StopConnectionTimers();
    StopLossTimer();
    mPrevPingTime = -1;
    IsBusy = false;
    DropClient();
    RtsLog("[RtsManager | ClearRts]-mRtsServer = null ");
}

// The listeners hold a bare pointer to the manager, so a client must not be pumped after the
// manager is gone. DropClient removes them for that reason too.
void RtsManager::CreateClient() {
    mRtsServer = std::make_shared<RtsClient>();
    mRtsServer->SetUseHttpTunnel(true);
    using Name = RtsClient::EventName;
    auto bind = [this](void (RtsManager::*handler)(const Json&)) {
        return [this, handler](const Json& evt) { (this->*handler)(evt); };
    };
    auto forward = [this](RtsResponseType type) { return [this, type](const Json& evt) { Forward(type, evt); }; };
    RtsClient& client = *mRtsServer;
    client.AddEventListener(Name::Connection, bind(&RtsManager::OnConnection));
    client.AddEventListener(Name::ConnectionLost, bind(&RtsManager::OnConnectionLost));
    client.AddEventListener(Name::ConnectionRetry, bind(&RtsManager::OnConnectionLost));
    client.AddEventListener(Name::ConnectionResume, bind(&RtsManager::OnConnectionResume));
    client.AddEventListener(Name::Login, bind(&RtsManager::OnLogin));
    client.AddEventListener(Name::LoginError, bind(&RtsManager::OnLoginError));
    client.AddEventListener(Name::Logout, bind(&RtsManager::OnLogout));
    client.AddEventListener(Name::SocketError, bind(&RtsManager::OnSocketError));
    client.AddEventListener(Name::PingPong, bind(&RtsManager::OnPingPong));
    client.AddEventListener(Name::LogMessage, bind(&RtsManager::OnLogMessage));
    client.AddEventListener(Name::PublicMessage, forward(RtsResponseType::PublicMessgeResponse));
    client.AddEventListener(Name::ExtensionResponse, forward(RtsResponseType::ExtensionResponse));
    client.AddEventListener(Name::RoomJoin, forward(RtsResponseType::OnJoinRoomResponse));
    client.AddEventListener(Name::PrivateMessage, forward(RtsResponseType::PrivateMessgeResponse));
    client.AddEventListener(Name::UserEnterRoom, forward(RtsResponseType::OnUserEnterRoomResponse));
    client.AddEventListener(Name::UserCountChange, forward(RtsResponseType::OnUserCountChanges));
    client.AddEventListener(Name::UserExitRoom, forward(RtsResponseType::OnUserExitRoomResponse));
    client.AddEventListener(Name::UserVariablesUpdate, forward(RtsResponseType::UserVariableUpdateResponse));
}

// May be called from one of the client's own listeners. Removing the listeners ends the delivery
// in progress, and mRetired keeps the object alive until OnFixed has finished with it.
void RtsManager::DropClient() {
    if (!mRtsServer) return;
    mRtsServer->RemoveAllEventListeners();
    mRtsServer->Disconnect();
    mRetired = std::move(mRtsServer);
}

void RtsManager::Report(bool success, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg) {
    RtsServerCallBack callback = mCallback; // the call-back may replace itself
    Call(callback, success, type, evt, errorMsg);
}

// ---- Client events

void RtsManager::OnConnection(const Json& evt) {
    std::string error = evt["errorMessage"].Text();
    if (evt["success"].Text() != "true") {
        LogWarning(kChannel, "[RtsManager | OnConnected | FAIL]Connection Failed Due To {}", error);
        Report(false, RtsResponseType::Connect, RtsEvent(), error);
        return;
    }
    RtsLog("[RtsManager | OnConnected | SUCCESS] in {} ms", MillisSince(rtsConnectionReqTime));
    // Must come before Login, which starts the timer anew to wait for the login answer.
    StopConnectionTimers();
    mCurrServerIp = mRtsServer->CurrentIp();
    mCurrServerPort = mRtsServer->CurrentPort();
    // With automatic login the successful connect is not reported by itself: the next thing
    // mCallback hears is the outcome of the login.
    if (mAutoLogin) {
        Login(ZentTocken, UserId, Password, Zone, nullptr);
        return;
    }
    Report(true, RtsResponseType::Connect, RtsEvent(), error);
}

void RtsManager::OnLogin(const Json& evt) {
    RtsLog("[RtsManager | OnLogin | SUCCESS] in {} ms", MillisSince(rtsLoginReqTime));
    StopTasks();
    mAutoLogin = false;
    // Zero starts the keep-alive count. The emptied frame count keeps the first keep-alive from
    // being compared with a number taken from an earlier client.
    mPrevPingTime = 0;
    mFramesAtKeepAlive.reset();
    Report(true, RtsResponseType::Login, evt, kNull);
}

void RtsManager::OnLoginError(const Json& evt) {
    LogWarning(kChannel, "[RtsManager | OnLoginError ] {}", evt["errorMessage"].Text());
    mAutoLogin = false;
    // The server's reason travels inside evt; the error text handed over is the word "Null", on
    // success as well.
    Report(false, RtsResponseType::Login, evt, kNull);
}

void RtsManager::OnLogout(const Json&) {
    RtsLog("[RtsManager | OnLogout ]");
    // The client is dropped before the report, so a callback that connects again finds no client
    // and takes the direct route through ConnectRts. A callback already set in mCallback survives
    // this call.
    DisconnectRts(nullptr, false);
    Report(true, RtsResponseType::Logout, RtsEvent(), kNull);
}

void RtsManager::OnConnectionLost(const Json& evt) {
    // The flag keeps further loss or retry events from starting the wait again.
    if (!mIsConnectionLost) {
        mIsConnectionLost = true;
        StartLossTimer();
    }
    LogWarning(kChannel, "[RtsManager | OnConnectionLost ] {}",
               evt["reason"].IsPresent() ? evt["reason"].Text() : evt.Dump());
}

void RtsManager::OnConnectionResume(const Json&) {
    StopLossTimer();
    mPrevPingTime = 0;
    mIsConnectionLost = false;
}

void RtsManager::OnSocketError(const Json& evt) {
    LogWarning(kChannel, "[RtsManager | OnSocketError ] {}", evt["errorMessage"].Text());
}

void RtsManager::OnPingPong(const Json& evt) {
    LastPing = evt["lagValue"].Float();
    RtsLog("[RtsManager | OnPingPong ] {}", LastPing);
}

void RtsManager::OnLogMessage(const Json& evt) {
    std::string message = evt["message"].Text();
    // Only messages containing this phrase are logged; the rest are dropped.
    if (message.find(kRecipientOffline) != std::string::npos) RtsLog("[RtsManager | Log ] {}", message);
}

void RtsManager::Forward(RtsResponseType type, const Json& evt) {
    RequestHandler().SendRtsAsyncResponse(true, type, evt, "");
}

// ---- Timers and the keep-alive

void RtsManager::StartConnectionTimer() { Start(ConnectionTimer(), kConnectionTimer); }

void RtsManager::StopConnectionTimers() { StopTasks(kConnectionTimer); }

void RtsManager::StartLossTimer() { Start(LossTimer(), kLossTimer); }

void RtsManager::StopLossTimer() { StopTasks(kLossTimer); }

// Later attempts wait for less time: with MaxConnectionTime at 30, a counter of 0 waits 30 seconds
// and a counter of 2 waits 10.
Task RtsManager::ConnectionTimer() {
    // The wait is fixed when the timer starts, before the attempt counter is raised.
    double wait = MaxConnectionTime / (mCurrReconnectionattempt + 1);
    co_await RealSeconds(wait);
    // With RetryAttempts at 2, expiries that find the counter at 0, 1 or 2 retry, and one that
    // finds 3 gives up.
    if (mCurrReconnectionattempt > RetryAttempts) {
        GiveUp();
        LogWarning(kChannel, "[RtsManager | ConnectionTimer | ERROR]Connection Failed");
        co_return;
    }
    RetryConnection(nullptr, true);
    mCurrReconnectionattempt += 1;
}

Task RtsManager::LossTimer() {
    co_await RealSeconds(MaxConnectionTime);
    AutomaticRetry();
}

void RtsManager::GiveUp() {
    IsBusy = false;
    mIsConnectionLost = false;
    RequestHandler().ConnectionFailed(kTimedOut);
}

void RtsManager::AutomaticRetry() {
    if (IsRtsConnected() && IsRtsLoggedIn()) return;
    // A client without a connection is dropped so that the retry starts afresh; one that is
    // connected but not logged in is kept. Unlike ClearRts, DropClient leaves mPrevPingTime
    // running, so OnFrame checks again after the next interval.
    if (mRtsServer && !mRtsServer->IsConnected()) DropClient();
    RequestHandler().RetryWithExistingParams(false);
    autoRetryCount += 1;
    RtsLog("[RtsManager | AutoRetry ] attempt {}", autoRetryCount);
}

void RtsManager::RetryConnection(RtsServerCallBack callback, bool doAlertUser) {
    if (!mCallback) mCallback = std::move(callback);
    if (IsRtsConnected()) {
        if (!IsRtsLoggedIn()) Login(ZentTocken, UserId, Password, Zone, nullptr);
        return;
    }
    // The address is stored by OnConnection on success. If no connect has succeeded yet there is
    // nothing to go back to, and with doAlertUser set the attempt ends in ConnectionFailed below.
    if (!mCurrServerIp.empty() || mCurrServerPort != 0) {
        RtsLog("[RtsManager | RetryConnection ]Auto Retry with existing ip");
        ConnectRts(mCurrServerIp, mCurrServerPort, true, doAlertUser, nullptr);
        // Started after ConnectRts, which got no callback and so starts no timer, and which may
        // have stopped the running one through ClearRts.
        if (doAlertUser) StartConnectionTimer();
        return;
    }
    if (!doAlertUser) return;
    LogWarning(kChannel, "[RtsManager | RetryConnection |ERROR ] Unable to connect sending feedback to class {}:{}",
               mCurrServerIp, mCurrServerPort);
    IsBusy = false;
    mIsConnectionLost = false;
    StopConnectionTimers();
    RequestHandler().ConnectionFailed(kTimedOut);
}

void RtsManager::OnFrame() {
    // A value of -1 means the keep-alive is off; from 0 up it is the seconds since the last check.
    // Time without a network is not counted.
    if (mPrevPingTime <= -1 || !RtsNeighbours::Get().NetworkReady()) return;
    mPrevPingTime += Engine::Get().GetClock().UnscaledDelta();
    if (mPrevPingTime <= KeepAliveInterval) return;
    mPrevPingTime = 0;
    // If 12 frames had come in at the last keep-alive and the count is still 12, the link is taken
    // as dead. An empty mFramesAtKeepAlive equals no number, so the first check after a login
    // passes.
    if (IsRtsConnected() && IsRtsLoggedIn() && mFramesAtKeepAlive == mRtsServer->FramesReceived()) {
        // Not even the last keep-alive's answer came in: nothing reaches the client over this connection.
        LogWarning(kChannel, "[RtsManager | KeepAlive ] no frame came in since the last keep-alive: reconnecting");
        // Disconnect queues no event, so no loss is reported; instead the next test fails and the
        // retry below runs in this same frame.
        mRtsServer->Disconnect();
    }
    if (IsRtsConnected() && IsRtsLoggedIn()) {
        // A keep-alive on a working login clears the retry counters; OnLogin does not.
        mCurrReconnectionattempt = 0;
        autoRetryCount = 0;
        Json ping = Json::MakeObject();
        ping.SetText(RtsRequestType::Game::KEEP_ALIVE_REQ, "Ping...");
        SendExtensionMethod(RtsRequestType::Extension::METHOD_KEEP_ALIVE, ping, nullptr);
        mFramesAtKeepAlive = mRtsServer->FramesReceived();
        return;
    }
    mFramesAtKeepAlive.reset();
    LogWarning(kChannel, "[RtsManager | KeepAlive ] Connected:{} LoggedIn:{}", TrueFalse(IsRtsConnected()),
               TrueFalse(IsRtsLoggedIn()));
    // The retry happens now, so a pending loss timer must not cause a second one. Setting the flag
    // afterwards keeps OnConnectionLost from starting a new wait.
    if (mIsConnectionLost) StopLossTimer();
    AutomaticRetry();
    mIsConnectionLost = true;
}

void RtsManager::OnFixed() {
    if (mRtsServer) {
        std::shared_ptr<RtsClient> client = mRtsServer; // a handler may drop it inside the pump
        client->Update();
        if (client->IsConnected()) client->ProcessEvents();
    }
    // The pump is over, so no listener of a retired client is still running and the client can be
    // destroyed.
    mRetired.reset();
}

void RtsManager::OnDestroyed() {
    // Sent first, because DisconnectRts closes the socket.
    if (mRtsServer && mRtsServer->IsJoinedInZone()) mRtsServer->Logout();
    mCallback = nullptr;
    DisconnectRts(nullptr, false);
    StopTasks();
    mRequestHandler.reset();
}

// ---- Requests

bool RtsManager::SendExtensionMethod(const std::string& extensionCommand, const Json& data,
                                     const RtsServerCallBack& callback) {
    if (IsRtsConnected() && IsRtsLoggedIn()) {
        // The callback serves only the refusal below. The answer to a request that was passed on
        // arrives as an ExtensionResponse event and goes through Forward.
        mRtsServer->SendExtension(extensionCommand, data);
        return true;
    }
    std::string message = mRtsServer ? std::string("Server Connection = ") + TrueFalse(IsRtsConnected()) +
                                           ":Login = " + TrueFalse(IsRtsLoggedIn())
                                     : std::string("Server Is Not Initiated");
    Call(callback, false, RtsResponseType::ExtensionRequest, RtsEvent(), message);
    LogWarning(kChannel, "[RtsManager | SendExtensionMethod | ERROR]{}", message);
    return false;
}

void RtsManager::UpdateUserVariables(const std::string& name, const std::string& avatarurl,
                                     const std::string& scrollviewname) {
    if (!mRtsServer) return;
    Json vars = Json::MakeObject();
    vars.SetText("name", name).SetText("url", avatarurl).SetText("svname", scrollviewname);
    mRtsServer->SetUserVariables(vars);
}

// False without a client. The pong comes back through OnPingPong, which stores the lag in
// LastPing.
bool RtsManager::SendPing() { return mRtsServer && mRtsServer->SendPing(); }

// ---- Web view

void RtsManager::WebViewStartLoad(const std::string&) {}
void RtsManager::WebViewFinishLoad(const std::string&) {}
void RtsManager::WebViewFailLoad(const std::string& url, const std::string& error) {
    LogWarning(kChannel, "[RtsManager | WebViewFailLoad ] {} {}", url, error);
}
void RtsManager::WebViewJSCallback(const std::string& message) {
    RtsLog("[RtsManager | WebViewJSCallback ] {}", message);
}

} // namespace hv
