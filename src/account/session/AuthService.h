#pragma once
// The one session facade of the client. It keeps the session and auth tokens (in protected storage) and the
// provider, lets one sign-in run at a time, turns an accepted sign-in answer into a session (stored tokens and lobby,
// user state, real-time connect and zone log-in), reports the outcome to the form that asked and to the registered
// handler, signs in again on its own with the stored tokens, runs the keep-alive, and tears the session down.
//
// Lives on the persistent object "AuthServiceHandler", made on first use of Instance().
#include "account/login/ILoginResponseHandler.h"
#include "account/session/SessionNetwork.h"
#include "app/nav/IViewControllerStatusHandler.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
class AutheticationResponse;
class LoginRequest;
class UserAccessOrPlayMode;
class ValidationService;
class VerifyTockenRequest;
class AuthRtsListener;
enum class RtsResponseType;

class AuthService final : public Component, public IViewControllerStatusHandler {
public:
    static constexpr const char* AUTH_SERVICE_NAME = "AuthServiceHandler";
    static constexpr const char* SESSION_ID = "SESID";
    static constexpr const char* AUTH_TOCKEN = "ATOCKEN";
    static constexpr const char* PROVIDER = "PROSKIN";

    static void Describe(Class<AuthService>&) {}

    static AuthService& Instance();
    static bool Exists();
    /// Wires the neighbours that name the session (tokens, state, the alert-command router's session commands).
    static void Register();

    static std::string ZentTocken();
    static void ZentTocken(const std::string& value);
    static bool IsZentTockenAvailable() { return !ZentTocken().empty(); }
    static std::string AuthTocken();
    static void AuthTocken(const std::string& value);
    static bool IsAuthTockenAvailable() { return !AuthTocken().empty(); }
    static bool IsSessionActive();
    static std::string Provider();
    static void Provider(const std::string& value);

    static inline std::shared_ptr<UserAccessOrPlayMode> UserPlayModeInfo;
    static inline bool IsProcessingUserConversion = false;
    static void ConvertUser() { IsProcessingUserConversion = true; }
    static void CancelUserConversion() { IsProcessingUserConversion = false; }

    /// The purchase side's hook: drops the pending receipts once a sign-in that carried them was accepted.
    static inline std::function<void()> clearPendingTransactions;

    /// An answer obtained elsewhere (the start-up check). True when accepted: the handler hears the real-time result
    /// later. False when refused: the handler has already heard Failed with the refusal alert.
    static bool AuthResponseHandler(const std::shared_ptr<AutheticationResponse>& authResponse,
                                    LoginHandlerRef handler);
    static bool AutoLogin();
    /// Fetches the lobby connection of the live session again and reconnects the real-time client to it.
    static void GetLobbyData();
    static void ClearSession(bool switchToLogin, bool clearTocken);
    static void LogoutApp(bool forceLogout);
    /// The session commands of alert buttons: "LOGIN" and "EMAIL_NOT_FOUND" clear the session, "AUTOLOGIN" signs
    /// in again. True when the command was one of them.
    static bool RouteCommand(const std::string& command);
    /// An alert's callback that runs the pressed button's command through the app-wide router.
    static void UseCommandRouter(const std::shared_ptr<AlertDialogInfo>& alert);

    void SendAuthRequest(const std::shared_ptr<LoginRequest>& request);
    void RtsResponse(ResponseStatus status, RtsResponseType type, const std::string& cmd, const std::string& errorMsg);

    std::string HandlerId() const override { return ViewControlHandler::AUTH_SERVICE; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}

    bool HasPendingLogin() const { return mProcessingLoginRequest != nullptr; }
    const std::shared_ptr<AutheticationResponse>& LastAnswer() const { return mAuthResponse; }

    void OnDestroyed() override;

private:
    struct Verdict {
        bool accepted = false;
        std::shared_ptr<AlertDialogInfo> alert;
    };

    void AuthRequestListner(const HTTPResponse& response);
    void AutoLoginListener(const HTTPResponse& response);
    void LogOutListner(const HTTPResponse& response);
    void LobbyDataListener(const HTTPResponse& response);
    Verdict ProcessAuthResponse(const std::shared_ptr<AutheticationResponse>& answer, bool carriedReceipts);
    void SetSessionInfo(const AutheticationResponse& answer);
    void SendLoginStatus(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& alert,
                         const std::shared_ptr<AutheticationResponse>& answer);
    void SendAutoLoginRequest();
    void StartValidation();
    void StopValidation();
    void ClearTocken();
    void RestoreLiveSession();
    void ClearPending() { mProcessingLoginRequest.reset(); }
    bool PendingCarriedReceipts() const;
    static std::shared_ptr<AlertDialogInfo> LoginAlert(const std::string& text);

    std::shared_ptr<AutheticationResponse> mAuthResponse;
    std::shared_ptr<VerifyTockenRequest> mVerifyTockenRequest;
    std::shared_ptr<LoginRequest> mProcessingLoginRequest;
    LoginHandlerRef mResponseHandler;
    std::shared_ptr<AuthRtsListener> mRtsListener;
    NetworkState mStateBeforeLogin = NetworkState::INACTIVE;

    static inline Ref<AuthService> mInstance;
};

} // namespace hv
