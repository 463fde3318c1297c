#pragma once
// The app-version check: may this client run, and is the stored session still good? POST to the authentication
// service, no retries, with the client's identity and version, the stored tokens and any purchase waiting to be
// reconciled.
#include "net/AuthRequest.h"

namespace hv::HttpRefactoring {

class AppLaunchRequest final : public AuthRequest {
public:
    static std::shared_ptr<AppLaunchRequest> CreateRequest(HTTPResponseDelegate responseCB);
    /// The body as the factory builds it (keys with an empty value left out).
    static Json Body();
    int RetryAttemptsCount() const override { return 0; }
};

} // namespace hv::HttpRefactoring
