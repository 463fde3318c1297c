/*
 * Reads a toggle's value from one line of key=value words by turning it into a one-entry record
 * list and copying the entries found into a ToggleData.
 */
#include "ui/controls/UIToggleItem.h"
#include "base/EnumNames.h"
#include "ui/controls/RecordList.h"

namespace hv {

HV_ENUM_NAMES(UIToggleItemType, GameType, NoOfPlayers, PicsCount, RebuyCount, PayoutType, EntryFeeBtn)

void FieldTraits<ToggleData>::Parse(std::string_view t, ToggleData& out, FieldContext& ctx) {
    // One record without a reference: every word is a value.
    std::string text = "- " + std::string(t); // the entries point into it
    auto entries = RecordList::Split(text);
    // With no entry, `out` stays as it was.
    if (entries.empty()) return;
    auto& e = entries.front();
    RecordList::Check(e, {"type", "string", "int", "float"}, ctx);
    if (auto type = RecordList::Value(e, "type"); !type.empty()) {
        auto value = hv::Parse<UIToggleItemType>(type);
        if (!value) ctx.Fail("unknown toggle type '" + std::string(type) + "'");
        out.Type = *value;
    }
    // Assigned without a test, unlike the other three: leaving out "string" empties StringValue,
    // while a missing type, int or float keeps what `out` already held.
    out.StringValue = std::string(RecordList::Value(e, "string"));
    if (auto i = RecordList::Value(e, "int"); !i.empty()) out.IntValue = static_cast<int>(fields::ParseInt(i, ctx));
    if (auto f = RecordList::Value(e, "float"); !f.empty()) out.FloatValue = fields::ParseFloat(f, ctx);
}

void UIToggleItem::Describe(Class<UIToggleItem>& c) { c.Field("_ThisData", &UIToggleItem::_ThisData); }
HV_COMPONENT(UIToggleItem);

} // namespace hv
