#pragma once
// One day tile of the daily bonus's streak track: its template shows what its kind of day looks like; the tile
// writes the day's number into its label.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class HVDailyBonusDayPrefabHandler final : public AssetParser {
public:
    static void Describe(Class<HVDailyBonusDayPrefabHandler>& c);

    Ref<Label> dayValue;

    /// [day number]: the label shows it.
    void SetAsset(Value target, const Args& dataList) override;
};

} // namespace hv
