/*
 * Writes the day number given to SetAsset into the tile's label; data without an int leaves the
 * label's text as it was.
 */
#include "bonus/daily/HVDailyBonusDayPrefabHandler.h"
#include "engine/widgets/Label.h"

namespace hv {

void HVDailyBonusDayPrefabHandler::Describe(Class<HVDailyBonusDayPrefabHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("dayValue", &HVDailyBonusDayPrefabHandler::dayValue);
}

void HVDailyBonusDayPrefabHandler::SetAsset(Value, const Args& dataList) {
    if (auto day = dataList.First<int>()) SetText(dayValue, std::to_string(*day));
}

HV_COMPONENT(HVDailyBonusDayPrefabHandler);

} // namespace hv
