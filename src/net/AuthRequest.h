#pragma once
// The base of the requests to the authentication service: sequential, a newer request to the same URL replaces one
// still waiting, no retries. SendReq() always reports true; a request that could not be built is answered with
// Fail at the next pump step instead, so that a caller waiting behind a busy indicator always hears back.
#include "net/HTTPRequest.h"
#include <memory>
#include <string>

namespace hv::HttpRefactoring {

class AuthRequest : public HTTPRequest {
public:
    static constexpr int RetryCount = 0;

    /// A new request with its key, method, delegate and priority set, and no body data.
    static std::shared_ptr<AuthRequest> CreateRequest(RequestType type, URIList key, HTTPResponseDelegate callback,
                                                      HttpRequestPriority priority);
    void SetCallback(HTTPResponseDelegate callback) { mResponseCB = std::move(callback); }

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE; }
    int RetryAttemptsCount() const override { return RetryCount; }
    bool SendReq() override;

    /// {"txnReconcile": [...]} as text when a purchase waits to be reconciled, else "".
    static std::string GenerateTransactionData();
};

} // namespace hv::HttpRefactoring
