#pragma once
// The two social sign-ins. Each first runs its provider's web sign-in (FacebookAuthPlugin, AppleAuthPlugin), then
// sends the provider's credentials to the authentication service through the session service: as a sign-in, or as
// the conversion of a guest while one runs. A cancelled or failed web sign-in reports Failed with an alert to the
// form directly; during a conversion that alert's button signs in as the guest again.
#include "account/login/LoginRequest.h"
#include "account/social/AppleAuthPlugin.h"
#include "account/social/FacebookAuthPlugin.h"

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

} // namespace hv
