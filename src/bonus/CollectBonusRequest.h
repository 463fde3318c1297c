#pragma once
// The bonus calls of the authentication service: fetch and collect the hourly bonus, fetch the daily bonus and
// collect its chips. Each factory returns the
// request unsent; a call that failed for a lost session is sent once more after the automatic sign-in.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class CollectBonusRequest final : public HttpRefactoring::AuthRequest {
public:
    static constexpr int kRetryCount = 1;
    static constexpr const char* kTrackingPath = "bonus/dailybonus/tracking";
    int RetryAttemptsCount() const override { return kRetryCount; }

    using Ptr = std::shared_ptr<CollectBonusRequest>;
    /// "lobby" only when the type is not empty.
    static Ptr CollectHourlyBonus(HTTPResponseDelegate responseCB, const std::string& lobbyType);
    static Ptr GetHourlyBonusData(HTTPResponseDelegate responseCB);
    static Ptr GetDailyBonus(HTTPResponseDelegate responseCB);
    static Ptr CollectDailyBonusChips(HTTPResponseDelegate responseCB);
    /// A tap on a daily-bonus pop-up's collect, for the service's records; its answer is only logged.
    static Ptr CollectDailyBonus(HTTPResponseDelegate responseCB);
};

} // namespace hv
