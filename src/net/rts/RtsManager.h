#pragma once
// The client's single connection to the real-time lobby server: connects, logs in to the lobby zone with the session
// token, pumps the server's events on the main thread each fixed step, sends a keep-alive while the session is ready
// and rebuilds the connection on its own when it is lost. Every result goes to one call-back, the dispatcher of
// RtsRequest.
//
// Contract:
//  - One instance, on a persistent scene object named "RtsManager", made on first use of pInstance().
//  - Nothing waits for the network: the socket moves on inside the fixed step, timers are tasks of this component
//    and the keep-alive clock counts frames of the engine's clock.
//  - Handlers may drop the client from inside the pump; the client is freed after the pump returns.
//  - The server answers every keep-alive. A keep-alive tick that finds no frame has come in since the one before
//    (a connection stuck inside a frame that never ends, or one that takes nothing in) drops the connection and
//    rebuilds it as it does a lost one.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "net/rts/RtsClient.h"
#include "net/rts/RtsResponseType.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class RtsRequest;

class RtsManager final : public Component {
public:
    // Constants copied into the static fields when the manager is made.
    static constexpr float ZENT_Rts_PING_INTERVAL = 45.0f;
    static constexpr float Rts_CONNECTION_TIMEOUT = 10.0f;
    static constexpr int Rts_RETRY_ATTEMPTS = 3;

    static inline bool IsBusy = false;
    static inline float LastPing = 0;
    static inline std::string LobbyData;
    static inline std::string SettingsData;
    static inline float MaxConnectionTime = Rts_CONNECTION_TIMEOUT;
    static inline float KeepAliveInterval = ZENT_Rts_PING_INTERVAL;
    static inline int RetryAttempts = Rts_RETRY_ATTEMPTS;
    static inline std::string ZentTocken, UserId, Password, Zone;

    static RtsManager& pInstance();
    static bool Exists() { return static_cast<bool>(mInstance); }
    static RtsRequest& RequestHandler();
    static bool IsRtsConnected();
    static bool IsRtsLoggedIn();
    static void SetRtsCredentials(const std::string& token, const std::string& uid, const std::string& pwd,
                                  const std::string& zone, bool doClearCredentials);

    RtsManager();
    ~RtsManager() override;

    void ConnectRts(const std::string& serverIp, int servePort, bool autoLogin, bool forceReconnect,
                    const RtsServerCallBack& callback);
    void Login(const std::string& token, const std::string& userId, const std::string& pwd, const std::string& zone,
               const RtsServerCallBack& callback);
    void Logout(RtsServerCallBack callback);
    void DisconnectRts(RtsServerCallBack callback, bool reconnect);
    void ClearRts();
    void RetryConnection(RtsServerCallBack callback, bool doAlertUser);
    bool SendExtensionMethod(const std::string& extensionCommand, const Json& data, const RtsServerCallBack& callback);
    void UpdateUserVariables(const std::string& name, const std::string& avatarurl, const std::string& scrollviewname);
    /// Asks the server for a pong; its lag lands in LastPing.
    bool SendPing();

    // Read by tests and the log.
    bool IsConnectionLost() const { return mIsConnectionLost; }
    float PrevPingTime() const { return mPrevPingTime; }
    int CurrentReconnectionAttempt() const { return mCurrReconnectionattempt; }
    const std::string& CurrentServerIp() const { return mCurrServerIp; }
    int CurrentServerPort() const { return mCurrServerPort; }
    bool HasClient() const { return bool(mRtsServer); }

    // Web-view listener of the full-screen page opened by an alert command: only failures and messages are logged.
    void WebViewStartLoad(const std::string& url);
    void WebViewFinishLoad(const std::string& url);
    void WebViewFailLoad(const std::string& url, const std::string& error);
    void WebViewJSCallback(const std::string& message);

    bool isVerifyUserInProgress = false;

    void OnFrame() override;
    void OnFixed() override;
    void OnDestroyed() override;

private:
    void CreateClient();
    void DropClient();
    void Report(bool success, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg);
    void StartConnectionTimer();
    void StopConnectionTimers();
    void StartLossTimer();
    void StopLossTimer();
    void AutomaticRetry();
    void GiveUp();
    Task ReconnectTask(std::string ip, int port, bool autoLogin, RtsServerCallBack callback);
    Task ConnectionTimer();
    Task LossTimer();

    // Client events.
    void OnConnection(const Json& evt);
    void OnConnectionLost(const Json& evt);
    void OnConnectionResume(const Json& evt);
    void OnLogin(const Json& evt);
    void OnLoginError(const Json& evt);
    void OnLogout(const Json& evt);
    void OnSocketError(const Json& evt);
    void OnPingPong(const Json& evt);
    void OnLogMessage(const Json& evt);
    void Forward(RtsResponseType type, const Json& evt);

    static inline Ref<RtsManager> mInstance;
    std::unique_ptr<RtsRequest> mRequestHandler;

    std::string mCurrServerIp;
    int mCurrServerPort = 0;
    bool mAutoLogin = false;
    std::shared_ptr<RtsClient> mRtsServer;
    std::shared_ptr<RtsClient> mRetired; // dropped inside the pump; freed after it
    RtsServerCallBack mCallback;
    bool mIsConnectionLost = false;
    float mPrevPingTime = -1;
    int mCurrReconnectionattempt = 0;
    int autoRetryCount = 0;
    std::optional<uint64_t> mFramesAtKeepAlive; // frames received when the last keep-alive went out
    std::chrono::system_clock::time_point rtsConnectionReqTime, rtsLoginReqTime;
};

} // namespace hv
