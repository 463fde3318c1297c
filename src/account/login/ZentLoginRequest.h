#pragma once
// The operator's own e-mail accounts: sign-in (e-mail first, then the password), registration, the one-time code
// and its resending, a new address, activating later, a forgotten or changed password. Each operation reads the
// form's credentials and hands itself to the session service. Static entry points turn a signed-in guest into an
// e-mail account, activate an account now, and link a Facebook login.
#include "account/login/LoginRequest.h"

namespace hv {

class ZentLoginRequest final : public LoginRequest {
public:
    static constexpr const char* kProvider = "HVQT";

    static std::shared_ptr<ZentLoginRequest> CreateRequest(bool init = true);

    int RetryAttemptsCount() const override { return 2; }
    LoginHandlerRef RequestCallback() const override { return mRequestCallback; }
    std::string Provider() const override { return kProvider; }
    void SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void VerifyOTP(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void ResendOtp(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void ActivateLater(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void EmailUpdate(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void ForgotPassword(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void ChangePassword(LoginCredentialsRef credentials, LoginHandlerRef handler) override;

    /// Sends the activate-now request when a session is active with a stored provider; false otherwise.
    static bool ActivateUser();
    /// The activate-now request (a GET without body, retried like the other e-mail account requests), with the
    /// busy dialog already up; its own listener takes the answer. The caller sends it.
    static std::shared_ptr<ZentLoginRequest> UserAuthenticate();
    /// The new player's chips, on this request; sent directly with `callback`, not through the session service.
    void IAmNewChips(HTTPResponseDelegate callback);
    /// Starts turning the signed-in guest into an e-mail account through the registration view (ConvertUser) or
    /// the sign-in view (ConvertUserHVSignin); false unless a guest session is active.
    static bool ConvertUser();
    static bool ConvertUserHVSignin();
    /// The request that links a Facebook login to the signed-in account; the caller sends it.
    static std::shared_ptr<HttpRefactoring::AuthRequest> ConnectFB(const std::string& token,
                                                                   HTTPResponseDelegate responseCB, bool useFbProfile);

private:
    static void UserAuthenticateResponseListener(const HTTPResponse& response);
    void AddCommonKeys(bool withAuthToken, bool withPushToken);
    void Send(URIList key, const Json& custom);

    LoginHandlerRef mRequestCallback;
};

} // namespace hv
