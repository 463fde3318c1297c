#pragma once
// The bonus calls of the authentication service: fetch and collect the hourly bonus. Each factory returns the
// request unsent; a call that failed for a lost session is sent once more after the automatic sign-in.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class CollectBonusRequest final : public HttpRefactoring::AuthRequest {
public:
    static constexpr int kRetryCount = 1;
    int RetryAttemptsCount() const override { return kRetryCount; }

    using Ptr = std::shared_ptr<CollectBonusRequest>;
    /// "lobby" only when the type is not empty.
    static Ptr CollectHourlyBonus(HTTPResponseDelegate responseCB, const std::string& lobbyType);
    static Ptr GetHourlyBonusData(HTTPResponseDelegate responseCB);
};

} // namespace hv
