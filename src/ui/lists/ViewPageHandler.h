#pragma once
// One page dot of a pager or a swipe picker: its selected look is shown with full alpha and hidden with none.
// Filled with a flag ([true] or [false], as a picker lights its dots) it shows that state. A pager's dot list binds
// [row, false]: a dot object taken again from the list's pool starts unlit instead of keeping another page's look.
#include "app/core/AssetParser.h"

namespace hv {

class Image;

class ViewPageHandler : public AssetParser {
public:
    static void Describe(Class<ViewPageHandler>& c);

    Ref<Image> _SprtSelectDot;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    void SetSelected(bool on);
    bool IsSelected() const;
};

} // namespace hv
