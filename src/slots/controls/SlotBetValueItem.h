#pragma once
// One value of the bet picker: its caption, shown in capitals, and its place in the picker.
#include "app/core/AssetParser.h"
#include <climits>

namespace hv {

class Label;

class SlotBetValueItem final : public AssetParser {
public:
    static void Describe(Class<SlotBetValueItem>& c);

    /// Takes exactly two items, in any order: the caption (text) and the index (int). Any other list is ignored.
    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}

    Ref<Label> BetValueItem;
    int Index = INT_MIN; // not set yet
};

} // namespace hv
