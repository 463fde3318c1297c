#pragma once
// The social sign-ins. Facebook and Apple first run their provider's web sign-in (FacebookAuthPlugin,
// AppleAuthPlugin), then send the provider's credentials to the authentication service through the session
// service: as a sign-in, or as the conversion of a guest while one runs. A cancelled or failed web sign-in reports
// Failed with an alert to the form directly; during a conversion that alert's button signs in as the guest again.
// Google and Twitter are switched off: their sign-in fails at once, and no web sign-in of this client produces the
// answers their listeners would send on.
#include "account/login/LoginRequest.h"
#include "account/social/AppleAuthPlugin.h"
#include "account/social/FacebookAuthPlugin.h"
#include "net/HTTPRequestData.h"
#include <functional>
#include <optional>

namespace hv {

/// What both share: the body of the provider's sign-in, and the failure report.
class SocialLoginRequest : public LoginRequest {
public:
    LoginHandlerRef RequestCallback() const override { return mRequestCallback; }
    void SignUp(LoginCredentialsRef, LoginHandlerRef) override;

protected:
    /// The endpoint, the device keys, the receipts, "tos" and "checkEmail" ("True"/"False").
    void AddSignInKeys();
    /// Failed with the "ERROR_LOGIN_CANCELLED" alert, or with `message` when one is given.
    void ReportCancelled(const std::string& message = {});
    void Send();
    /// Starts the provider's conversion of the signed-in guest (the registration view with this provider).
    static bool StartConversion(const char* provider);

    LoginHandlerRef mRequestCallback;
    LoginCredentialsRef mLoginCredentials;
};

class FacebookLoginRequest final : public SocialLoginRequest, public IZentFacebookPluginCallback {
public:
    static constexpr const char* kProvider = "FB";
    static std::shared_ptr<FacebookLoginRequest> CreateRequest();

    std::string Provider() const override { return kProvider; }
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void ConnectFb(LoginCredentialsRef credentials, LoginHandlerRef handler);
    static void SetFacebbokAthCredentials(const std::string& userID, const std::string& accessToken);
    void ZentFacebookPluginAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) override;
    static bool ConvertUser() { return StartConversion(kProvider); }

    bool IsFBConnect = false;

private:
    void StartPlugin();
};

class AppleLoginRequest final : public SocialLoginRequest, public IAppleAuthPlugin {
public:
    static constexpr const char* kProvider = "APL";
    static std::shared_ptr<AppleLoginRequest> CreateRequest();

    std::string Provider() const override { return kProvider; }
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void AppleAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) override;
    static bool ConvertUser() { return StartConversion(kProvider); }
};

/// What the switched-off providers share: the sign-in refused at once, and the plain sign-in of an answer.
class SwitchedOffLoginRequest : public SocialLoginRequest {
public:
    /// Failed at once with the server-login alert; nothing is sent.
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override;

    std::optional<GPS> mGps; // nothing sets it

protected:
    /// The device keys, the push token, the receipts and the location, then the user name and the credentials
    /// `credentials` adds, and the request goes to the session service.
    void SendSignIn(const std::string& userName, const std::function<void()>& credentials);
    /// Logs `failure` and reports the answer's error message, or the cancelled alert when it has none.
    void ReportFailure(const char* failure, const ThirdPartyAuthPluginResponse* response);
};

class GoogleLoginRequest final : public SwitchedOffLoginRequest {
public:
    static constexpr const char* kProvider = "G+";
    static std::shared_ptr<GoogleLoginRequest> CreateRequest();
    std::string Provider() const override { return kProvider; }
    /// Signs in with the answer's address and access token when it reports success.
    void GooglePlusAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response);
};

class TwitterLoginRequest final : public SwitchedOffLoginRequest {
public:
    static constexpr const char* kProvider = "TWT";
    static std::shared_ptr<TwitterLoginRequest> CreateRequest();
    std::string Provider() const override { return kProvider; }
    /// Signs in with the answer's user id, token and secret when it reports success; a missing answer and the
    /// plugin's intermediate codes (201 to 204) are ignored.
    void TwitterAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response);
};

} // namespace hv
