#pragma once
// Daily goals done ("complete") of all ("total"), each when given, with the reward part.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/notifications/RewardInfoData.h"
#include <optional>
#include <string>

namespace hv {

struct DailyGoalsCountData : RewardInfoData {
    int complete = 0, total = 0;
    explicit DailyGoalsCountData(const Json& data);
};

} // namespace hv
