/*
 * Passes picture addresses on to a lazy loader and, on the first frame, gives the widget the size
 * of the clipping panel.
 */
#include "ui/controls/layout/DisplayImage.h"
#include "engine/Ui.h"
#include "media/images/LazyLoader.h"

namespace hv {

void DisplayImage::Describe(Class<DisplayImage>& c) {
    c.Extends<AssetParser>();
    c.Field("_LazyLoader", &DisplayImage::_LazyLoader);
    c.Field("widget", &DisplayImage::widget);
}
HV_COMPONENT(DisplayImage);

void DisplayImage::SetAsset(Value, const Args& dataList) {
    if (!_LazyLoader) return;
    // Items that hold no text are skipped.
    for (auto& item : dataList)
        if (auto url = item.Get<std::string>()) _LazyLoader->SetAsset(Value(), Args{Value(*url)});
}

void DisplayImage::OnFirstFrame() {
    if (!widget) return;
    auto parent = Obj().Parent();
    auto panel = parent ? parent->Parent() : nullptr;
    // Without a grandparent that has a Clip, the widget keeps its own size.
    if (!panel || !panel->Get<Clip>()) return;
    widget->SetSize(panel->Size());
}

} // namespace hv
