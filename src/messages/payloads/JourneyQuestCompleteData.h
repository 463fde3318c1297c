#pragma once
// A journey or quest completed: only the reward part.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/notifications/RewardInfoData.h"
#include <optional>
#include <string>

namespace hv {

struct JourneyQuestCompleteData : RewardInfoData {

    explicit JourneyQuestCompleteData(const Json& data);
};

} // namespace hv
