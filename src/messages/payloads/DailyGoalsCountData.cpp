/*
 * Two counts are read from the node that also gives the reward part.
 */
#include "messages/payloads/DailyGoalsCountData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<DailyGoalsCountData>("DailyGoalsCountData");

DailyGoalsCountData::DailyGoalsCountData(const Json& data) : RewardInfoData(data) {
    // A missing count stays 0, so a total of 0 may mean it was not sent.
    complete = IntIfPresent(data, "complete");
    total = IntIfPresent(data, "total");
}

} // namespace hv
