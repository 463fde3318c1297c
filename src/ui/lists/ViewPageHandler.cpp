/*
 * Shows or hides a dot's selected image through its alpha, driven by the flag that
 * SwipeViewHandler::SetDot sends.
 */
#include "ui/lists/ViewPageHandler.h"
#include "engine/widgets/Image.h"

namespace hv {

void ViewPageHandler::Describe(Class<ViewPageHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("selected", &ViewPageHandler::_SprtSelectDot);
}
HV_COMPONENT(ViewPageHandler);

void ViewPageHandler::SetAsset(Value, const Args& dataList) {
    if (dataList.Empty()) return;
    // A first value that is not a bool leaves the dot unchanged.
    if (auto on = dataList[0].Get<bool>()) SetSelected(*on);
}

void ViewPageHandler::SetSelected(bool on) {
    if (!_SprtSelectDot) return;
    // Starting from the present colour keeps the tint, since only alpha changes.
    Color c = _SprtSelectDot->color;
    c.a = on ? 1.f : 0.f;
    _SprtSelectDot->SetColor(c);
}

bool ViewPageHandler::IsSelected() const { return _SprtSelectDot && _SprtSelectDot->color.a > 0.5f; }

} // namespace hv
