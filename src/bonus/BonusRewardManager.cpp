/*
 * Keeps one shared bonus state for the process, filled from lobby data and emptied by a registered
 * reset.
 */
#include "bonus/BonusRewardManager.h"
#include "app/core/ProcessStatics.h"
#include "bonus/BonusInfo.h"

namespace hv {

BonusRewardManager& BonusRewardManager::Instance() {
    static BonusRewardManager manager;
    return manager;
}

void BonusRewardManager::ApplyLobbyData(const Json& bonus) {
    // The whole object is passed on, not just the key's value, because BonusInfo::Parse looks up
    // "hourlyBonus" itself.
    if (bonus.Has("hourlyBonus")) HourlyBonusInfo = BonusInfo::Parse(bonus.Dump());
    if (bonus.Has("dailyBonus")) IsDailyBonusEnabled = bonus["dailyBonus"].Bool();
}

void BonusRewardManager::Clear() {
    HourlyBonusInfo = nullptr;
    IsDailyBonusEnabled = false;
}

namespace {
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { BonusRewardManager::Instance().Clear(); });
} // namespace

} // namespace hv
