#include "slots/controls/SlotBetValueItem.h"
#include "engine/widgets/Label.h"

namespace hv {

void SlotBetValueItem::Describe(Class<SlotBetValueItem>& c) {
    c.Extends<AssetParser>();
    c.Field("BetValueItem", &SlotBetValueItem::BetValueItem);
}
HV_COMPONENT(SlotBetValueItem);

void SlotBetValueItem::SetAsset(Value, const Args& dataList) {
    if (dataList.Size() != 2) return;
    for (auto& item : dataList) {
        if (auto* text = item.Get<std::string>()) SetText(BetValueItem, Cased(*text, LabelCasing::Upper));
        if (auto* index = item.Get<int>()) Index = *index;
    }
}

} // namespace hv
