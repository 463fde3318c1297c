/*
 * Fills a day tile's two labels from whichever items it is given, with a record's description
 * taking the place of the bare day number.
 */
#include "bonus/daily/DailyBonusDayPrefabHandler.h"
#include "bonus/DailyBonusInfo.h"
#include "engine/widgets/Label.h"

namespace hv {

void DailyBonusDayPrefabHandler::Describe(Class<DailyBonusDayPrefabHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("dayStr", &DailyBonusDayPrefabHandler::dayStr);
    c.Field("dayValue", &DailyBonusDayPrefabHandler::dayValue);
    c.Field("isFillValue", &DailyBonusDayPrefabHandler::isFillValue);
    c.Field("isAddDayInLabel", &DailyBonusDayPrefabHandler::isAddDayInLabel);
}

void DailyBonusDayPrefabHandler::SetAsset(Value, const Args& dataList) {
    std::string dayText;
    std::shared_ptr<LoginDays> record;
    for (const Value& item : dataList) {
        if (auto day = item.Get<int>()) dayText = std::to_string(*day);
        if (auto days = item.As<LoginDays>()) record = days;
    }
    // An empty record stands in for a missing one, so the lines below need no null checks.
    if (!record) record = std::make_shared<LoginDays>();
    if (!dayText.empty()) SetText(dayStr, dayText);
    const std::string day = std::to_string(static_cast<int64_t>(record->Day));
    // This runs after the number was set and so overrides it. A description "Day" with Day 3 reads
    // "Day 3" with isAddDayInLabel, else "Day".
    if (dayStr && record->DayDescription && !record->DayDescription->empty())
        SetText(dayStr, *record->DayDescription + (isAddDayInLabel ? " " + day : ""));
    if (!dayValue) return;
    if (isFillValue)
        SetText(dayValue, day);
    else if (record->DayMultiplier)
        SetText(dayValue, *record->DayMultiplier);
}

HV_COMPONENT(DailyBonusDayPrefabHandler);

} // namespace hv
