#pragma once
// The single holder of the hourly-bonus block and the daily-bonus flag between screens. The block arrives with the
// real-time lobby data (ApplyLobbyData) or a bonus answer and is dropped at sign-out (Clear).
#include "base/Json.h"
#include <memory>

namespace hv {

struct BonusInfo;

class BonusRewardManager final {
public:
    static BonusRewardManager& Instance();

    std::shared_ptr<BonusInfo> HourlyBonusInfo;
    bool IsDailyBonusEnabled = false;

    /// Reads the "bonus" object of the lobby data: "hourlyBonus" replaces the block, "dailyBonus" sets the flag;
    /// a key that is missing leaves its part as it was.
    void ApplyLobbyData(const Json& bonus);
    void Clear();
};

} // namespace hv
