#pragma once
// One page dot of a pager or a swipe picker: its selected look is shown with full alpha and hidden with none.
// Filled with a flag first ([true] or [false]) it shows that state; a pager's dot rows carry no flag first.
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
