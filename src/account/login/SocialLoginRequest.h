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
    /// A switched-off provider: Failed at once with the server-login alert, nothing sent.
    void RefuseSwitchedOff(LoginHandlerRef handler);
    /// The plain sign-in of a switched-off provider's answer: device keys, push token, receipts, the location.
    void AddSwitchedOffSignInKeys(const std::optional<GPS>& gps);
    /// Logs `failure` and reports the answer's error message, or the cancelled alert when it has none.
    void ReportSwitchedOffFailure(const char* failure, const ThirdPartyAuthPluginResponse* response);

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

class GoogleLoginRequest final : public SocialLoginRequest {
public:
    static constexpr const char* kProvider = "G+";
    static std::shared_ptr<GoogleLoginRequest> CreateRequest();

    std::string Provider() const override { return kProvider; }
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override { RefuseSwitchedOff(handler); }
    /// Signs in with the answer's address and access token when it reports success.
    void GooglePlusAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response);

    std::optional<GPS> mGps; // nothing sets it
};

class TwitterLoginRequest final : public SocialLoginRequest {
public:
    static constexpr const char* kProvider = "TWT";
    static std::shared_ptr<TwitterLoginRequest> CreateRequest();

    std::string Provider() const override { return kProvider; }
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override { RefuseSwitchedOff(handler); }
    /// Signs in with the answer's user id, token and secret when it reports success; a missing answer and the
    /// plugin's intermediate codes (201 to 204) are ignored.
    void TwitterAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response);

    std::optional<GPS> mGps; // nothing sets it
};

} // namespace hv
