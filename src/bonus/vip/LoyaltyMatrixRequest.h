#pragma once
// The VIP tier table's request of the authentication service: no body of its own, one retry.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class LoyaltyMatrixRequest final : public HttpRefactoring::AuthRequest {
public:
    static constexpr int kRetryCount = 1;
    int RetryAttemptsCount() const override { return kRetryCount; }

    /// Unsent. The version is the opener's and changes nothing in the request.
    static std::shared_ptr<LoyaltyMatrixRequest> GetLoyaltyMatrix(HTTPResponseDelegate responseCB,
                                                                  const std::string& version);
};

} // namespace hv
