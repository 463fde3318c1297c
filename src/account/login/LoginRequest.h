#pragma once
// The base of every request that signs a user in or changes an account. A form makes the request of its provider,
// calls one operation with itself as credentials and handler; the operation fills the body, picks the endpoint and
// hands the request to the session service, which sends it and reports the result to the handler.
#include "account/login/ILoginResponseHandler.h"
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class LoginRequest : public HttpRefactoring::AuthRequest {
public:
    virtual LoginHandlerRef RequestCallback() const = 0;
    virtual std::string Provider() const = 0;

    // Account operations. Those a provider does not offer log and do nothing: no answer reaches the handler.
    virtual void SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) = 0;
    virtual void VerifyOTP(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void ActivateLater(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void ResendOtp(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void EmailUpdate(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void ForgotPassword(LoginCredentialsRef credentials, LoginHandlerRef handler);
    virtual void ChangePassword(LoginCredentialsRef credentials, LoginHandlerRef handler);

    /// A POST of priority AUTH carrying the skin and the provider.
    void Init();
    HttpRequestParameter ProviderJson() const { return {"provider", Provider()}; }

    // Credentials. Blank input is refused (false) and adds nothing; each builder replaces the credential list.
    bool SetUserID(const std::string& userID);
    bool SetToken(const std::string& token);
    bool SetTokenWithSecret(const std::string& token, const std::string& secret);
    bool SetAccessAndRefreshToken(const std::string& accessToken, const std::string& refreshToken);
    bool SetAuthorizationCodeAndIdentityToken(const std::string& authorizationCode, const std::string& identityToken);
    /// Merges one credential of this type; refused when the value is blank.
    bool SetCredential(const std::string& type, const std::string& value);

    /// The sign-out request: POST, priority AUTH, an empty body; the caller sends it.
    static std::shared_ptr<HttpRefactoring::AuthRequest> Logout(HTTPResponseDelegate responseCB);

    /// The device and app keys every sign-in carries: client identity, udid, app identity, version.
    void AddDeviceKeys();
    /// The pending receipts' block, when a purchase waits.
    void AddTransactionData();
    /// "cid": the campaign code a deep link stored, or the edition's default when none came.
    static HttpRequestParameter CampaignCode();

private:
    bool SetCredentialPair(const char* firstType, const std::string& first, const char* secondType,
                           const std::string& second);
};

} // namespace hv
