#pragma once
// A toggle that stands for a value (a language, a filter): the handlers of its group read `_ThisData` from the
// pressed item. In a template: _ThisData="type=GameType string=it int=1 float=0".
#include "app/core/AssetParser.h"

namespace hv {

template <> struct FieldTraits<ToggleData> {
    static void Parse(std::string_view t, ToggleData& out, FieldContext& ctx);
};

class UIToggleItem : public Component {
public:
    static void Describe(Class<UIToggleItem>& c);
    ToggleData _ThisData;
};

} // namespace hv
