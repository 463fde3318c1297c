#pragma once
// The charms meter of a game: the points earned ("cp") of the points that fill it ("endcp"), with the reward part.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/notifications/RewardInfoData.h"
#include <optional>
#include <string>

namespace hv {

struct CharmsData : RewardInfoData {
    std::string gameId; // "gameId"
    float xp = 0;       // "cp"
    float endxp = 0;    // "endcp"
    explicit CharmsData(const Json& data);
};

} // namespace hv
