/*
 * Supplies the login labels and the tile filling for this edition's result pop-up, with the coins
 * in the short metric form.
 */
#include "bonus/daily/HVDailyBonusResultHandler.h"
#include "app/core/GorvikUtils.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/HVDailyBonusDayPrefabHandler.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace hv {

void HVDailyBonusResultHandler::FillLoginLabels(const LoginBonus& login) {
    SetText(_LoginBonusInfoControls.lblToday, std::to_string(login.ConsecutiveDays));
    SetText(_LoginBonusInfoControls.lblRewardCoins, GorvikUtils::ConvertLargeNumberToMetrics(login.CoinsOffered));
}

void HVDailyBonusResultHandler::FillTile(const Ref<Object>& tile, int day) {
    // The tile must not be null; one without this handler keeps its template's look and gets no
    // number.
    if (auto handler = tile->Get<HVDailyBonusDayPrefabHandler>())
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(day)});
}

HV_COMPONENT(HVDailyBonusResultHandler);

} // namespace hv
