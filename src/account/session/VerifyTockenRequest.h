#pragma once
// The automatic sign-in: proves the stored tokens to the server, which answers with a full sign-in answer. Built
// once and sent again by every later automatic sign-in; the tokens are read when the body is built.
#include "account/login/LoginRequest.h"

namespace hv {

class VerifyTockenRequest final : public LoginRequest {
public:
    static std::shared_ptr<VerifyTockenRequest> CreateAutoLoginRequest();

    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE_CACHE_ENABLED; }
    int RetryAttemptsCount() const override { return 0; }
    LoginHandlerRef RequestCallback() const override { return nullptr; }
    std::string Provider() const override { return {}; }
    void SignUp(LoginCredentialsRef, LoginHandlerRef) override { throw std::logic_error("not implemented"); }
    void Login(LoginCredentialsRef, LoginHandlerRef) override { throw std::logic_error("not implemented"); }
};

} // namespace hv
