#pragma once
// The spin-progress count the server pushes: the spins counted towards the target, and the target.
#include "base/Json.h"
#include "messages/notifications/RewardInfoData.h"
#include <string>

namespace hv {

struct CharmsData : RewardInfoData {
    std::string gameId;
    float xp = 0;    // the count reached
    float endxp = 0; // the count at which the meter is full

    explicit CharmsData(const Json& node);
};

} // namespace hv
