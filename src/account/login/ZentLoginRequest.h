#pragma once
// The operator's own e-mail accounts: sign-in (e-mail first, then the password), registration, the one-time code
// and its resending. Each operation reads the form's credentials and hands itself to the session service.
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

private:
    void AddCommonKeys(bool withPushToken);
    void Send(URIList key, const Json& custom);

    LoginHandlerRef mRequestCallback;
};

} // namespace hv
