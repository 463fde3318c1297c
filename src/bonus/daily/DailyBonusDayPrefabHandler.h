#pragma once
// A day tile of the plain daily bonus's track: the day's text and its value, from a day number, a day record of the
// reply or both (the last of each kind given wins).
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class DailyBonusDayPrefabHandler final : public AssetParser {
public:
    static void Describe(Class<DailyBonusDayPrefabHandler>& c);

    Ref<Label> dayStr;
    Ref<Label> dayValue;
    bool isFillValue = false;     // the value shows the day's number rather than its multiplier
    bool isAddDayInLabel = false; // the day's text adds its number after the description

    /// Items: a day number (int) and a day record (LoginDays).
    void SetAsset(Value target, const Args& dataList) override;
};

} // namespace hv
