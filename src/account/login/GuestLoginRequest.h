#pragma once
// A guest sign-in: one request naming the device, which the server answers with the device's guest account.
// Also builds the call that attaches an e-mail address to a guest account.
#include "account/login/LoginRequest.h"

namespace hv {

class GuestLoginRequest final : public LoginRequest {
public:
    static constexpr const char* kProvider = "GUST";

    static std::shared_ptr<GuestLoginRequest> CreateRequest();

    LoginHandlerRef RequestCallback() const override { return mRequestCallback; }
    std::string Provider() const override { return kProvider; }
    /// Ends a running guest conversion and signs in as the device's guest. Nothing without credentials.
    void SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler) override;
    void Login(LoginCredentialsRef credentials, LoginHandlerRef handler) override { SignUp(credentials, handler); }

    static std::shared_ptr<HttpRefactoring::AuthRequest> AttachEmail(const std::string& email,
                                                                     HTTPResponseDelegate responseCB);

private:
    LoginHandlerRef mRequestCallback;
};

} // namespace hv
