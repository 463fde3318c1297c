#pragma once
// Requests to the authentication service that are not sign-ins.
#include "net/AuthRequest.h"

namespace hv {

class CommonAuthRequest final : public HttpRefactoring::AuthRequest {
public:
    int RetryAttemptsCount() const override { return 1; }

    /// The live session's real-time lobby connection. Nothing (and a log line) without a stored session token.
    static std::shared_ptr<HttpRefactoring::AuthRequest> CreateRtsGetLobbyRequest(HTTPResponseDelegate responseCB);
    /// The player accepts the terms of service: the client, the app and the device, retried once.
    static std::shared_ptr<CommonAuthRequest> CreateTOSRequest(HTTPResponseDelegate responseCB);
};

} // namespace hv
