#pragma once
// A plain request to the authentication service, for callers outside the sign-in flow (the purchase requests
// derive from it): sequential, a newer request to the same address replaces one still waiting, no retries.
#include "engine/Handle.h"
#include "net/HTTPRequest.h"
#include <memory>
#include <string>

namespace hv {
class AlertDialogInfo;
class AutheticationResponse;
} // namespace hv

namespace hv::Zent::Auth::Request {

enum class AuthenticationStatus {
    Success = 0,
    Failed = 1,
    Busy = 2,
    Duplicate = 3,
    HTTPAuthenticationSuccess = 4,
    ServerError = 5
};

class IAuthenticationResponseHandler {
public:
    virtual ~IAuthenticationResponseHandler() = default;
    virtual void AuthenticationResponse(AuthenticationStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                        std::shared_ptr<AutheticationResponse> response) = 0;
};

class AuthenticationRequest : public HTTPRequest {
public:
    Ref<IAuthenticationResponseHandler> RequestCallback;
    int RetryCount = 0;
    std::string ZentToken;

    /// A new request with its method, key, delegate and priority, and no body data.
    static std::shared_ptr<AuthenticationRequest>
    CreateRequest(RequestType type, URIList key, HTTPResponseDelegate callback, HttpRequestPriority priority);
    void SetCallback(HTTPResponseDelegate callback) { mResponseCB = std::move(callback); }
    /// {"txnReconcile": [...]} as text when a purchase waits to be reconciled, else "".
    static std::string GenerateTransactionData();

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE; }
    int RetryAttemptsCount() const override { return 0; }
    /// Hands the request to the pump; always true.
    bool SendReq() override;
};

} // namespace hv::Zent::Auth::Request
