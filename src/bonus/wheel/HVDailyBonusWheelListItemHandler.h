#pragma once
// One wedge of the bonus wheel: its slice, filled for its share of the circle counter-clockwise from the wedge's own
// right, and its label, placed across the middle of the slice `labelRadius` units out and reading outwards.
#include "app/core/AssetParser.h"

namespace hv {

class Image;
class Label;

class HVDailyBonusWheelListItemHandler final : public AssetParser {
public:
    static void Describe(Class<HVDailyBonusWheelListItemHandler>& c);

    Ref<Image> sliceImg;
    Ref<Label> displayLabel;
    float labelRadius = 0; // 0 leaves the label where the template has it

    /// A float item is the slice's fill amount (above 0), a text item the label (when not empty); the last of each
    /// kind wins.
    void SetAsset(Value target, const Args& dataList) override;
};

} // namespace hv
