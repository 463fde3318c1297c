#include "slots/controls/SlotBetValueItem.h"
#include "base/NumberFormat.h"
#include "engine/widgets/Label.h"

namespace hv {

void SlotBetValueItem::Describe(Class<SlotBetValueItem>& c) {
    c.Extends<AssetParser>();
    c.Field("BetValueItem", &SlotBetValueItem::BetValueItem);
}
HV_COMPONENT(SlotBetValueItem);

namespace {

/// A plain number is grouped as the total bet beside it is ("10,000"); a caption such as "1k" is shown in capitals.
std::string Caption(const std::string& text) {
    auto amount = Decimal::Parse(text);
    if (amount && amount->Scale() == 0) return FormatGrouped(*amount);
    return AssetParser::Cased(text, LabelCasing::Upper);
}

} // namespace

void SlotBetValueItem::SetAsset(Value, const Args& dataList) {
    if (dataList.Size() != 2) return;
    for (auto& item : dataList) {
        if (auto* text = item.Get<std::string>()) SetText(BetValueItem, Caption(*text));
        if (auto* index = item.Get<int>()) Index = *index;
    }
}

} // namespace hv
