/*
 * Puts a made-up safe area in place while the page lives, then reads it back through
 * SafeAreaEngine on every frame to size the marker strips. The source and the orientation callback
 * are registered outside the component, so OnDestroyed takes both back. The coach overlay's hole
 * is measured once, after layout.
 */
#include "ui/showcase/LayoutShowcase.h"
#include "engine/widgets/Label.h"
#include "ui/controls/layout/ImageBorder.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"
#include "ui/controls/safearea/SafeAreaEngine.h"
#include "ui/controls/safearea/ScreenSafeArea.h"
#include <algorithm>

namespace hv {

namespace {
using Sensor = ScreenOrientationSensor;
// Sets only the strip's thickness and keeps its other dimension. A strip anchored from 0 to 1 in y
// counts as vertical, so its thickness is its width; otherwise it is its height. An inset of zero
// hides the strip.
void Strip(const Ref<Object>& strip, float thickness) {
    if (!strip) return;
    strip->SetActive(thickness > 0);
    Vec2 size = strip->Place().size;
    bool vertical = strip->Place().anchorMin.y == 0 && strip->Place().anchorMax.y == 1;
    strip->SetSize(vertical ? Vec2{thickness, size.y} : Vec2{size.x, thickness});
}
} // namespace

void LayoutShowcase::Describe(Class<LayoutShowcase>& c) {
    c.Field("cutOut", &LayoutShowcase::cutOut);
    c.Field("rounded", &LayoutShowcase::rounded);
    c.Field("leftStrip", &LayoutShowcase::leftStrip);
    c.Field("rightStrip", &LayoutShowcase::rightStrip);
    c.Field("bottomStrip", &LayoutShowcase::bottomStrip);
    c.Field("topStrip", &LayoutShowcase::topStrip);
    c.Field("orientation", &LayoutShowcase::orientation);
    c.Field("coach", &LayoutShowcase::coach);
    c.Field("coachTarget", &LayoutShowcase::coachTarget);
    c.Field("bubble", &LayoutShowcase::bubble);
    c.Field("bubbleBack", &LayoutShowcase::bubbleBack);
    c.Field("bubblePadding", &LayoutShowcase::bubblePadding);
}
HV_COMPONENT(LayoutShowcase);

void LayoutShowcase::OnCreated() {
    // Before the page's panels take their first look at the safe area.
    float side = cutOut, along = rounded;
    // The lambda holds copies of the two numbers, not the component, so later changes to the
    // fields do not reach it.
    ScreenSafeArea::SetSource([side, along](Vec2i screen) {
        auto w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
        // With the defaults, a 2000 x 1000 screen gives {48, 20, 1904, 960} and a 1000 x 2000 one
        // {20, 48, 960, 1904}. A square screen counts as lying.
        if (w >= h) return Rect{side, along, w - 2 * side, h - 2 * along};
        return Rect{along, side, w - 2 * along, h - 2 * side};
    });
}

void LayoutShowcase::OnFirstFrame() {
    Sensor::SetDeviceOrientationCallback(Sensor::DeviceOrientationCallback::Bind(this, &LayoutShowcase::OnOrientation));
    Start(CutCoachHole(), "coach");
}

void LayoutShowcase::OnDestroyed() {
    // Binds the same object and method as OnFirstFrame did, so that the callback names the one
    // registered there.
    Sensor::DeRegisterCallback(Sensor::DeviceOrientationCallback::Bind(this, &LayoutShowcase::OnOrientation));
    ScreenSafeArea::SetSource(nullptr);
}

void LayoutShowcase::OnFrame() {
    SafeInsets insets = SafeAreaEngine::FindSafeArea();
    Strip(leftStrip, insets.x);
    Strip(rightStrip, insets.w);
    Strip(bottomStrip, insets.y);
    Strip(topStrip, insets.z);
    if (bubble && bubbleBack) bubbleBack->SetSize(bubble->Place().size + Vec2{2, 2} * bubblePadding);
}

// Each value other than the two portrait ones counts as landscape. The key is set only when it
// differs, so a repeated report leaves the label alone.
void LayoutShowcase::OnOrientation(DeviceOrientation o) {
    if (!orientation) return;
    bool upright = o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
    const char* key = upright ? "UI_LAYOUT_PORTRAIT" : "UI_LAYOUT_LANDSCAPE";
    if (orientation->Key() != key) orientation->SetKey(key);
}

Task LayoutShowcase::CutCoachHole() {
    co_await EndOfFrame(); // laid out
    if (!coach || !coachTarget || !coach->HasTexture()) co_return;
    // The target's rectangle in the overlay's picture, which is stretched over the overlay.
    Vec2 corners[4], area[4];
    coachTarget->CanvasCorners(corners);
    coach->Obj().CanvasCorners(area);
    Vec2 size = area[2] - area[0];
    // The scale below divides by this size, so an overlay without any extent is left as it is.
    if (size.x <= 0 || size.y <= 0) co_return;
    Vec2 pixels = coach->textureSize;
    // Scales canvas units to picture pixels. If a 400-wide overlay shows a 200-pixel picture, a
    // target from 100 to 200 units covers pixels 50 to 100, and the padding widens that to 44 to
    // 106.
    Vec2 from = (corners[0] - area[0]) * Vec2{pixels.x / size.x, pixels.y / size.y};
    Vec2 to = (corners[2] - area[0]) * Vec2{pixels.x / size.x, pixels.y / size.y};
    const float pad = 6;
    // The padding must not push the hole past the picture's edges.
    from = {std::max(0.f, from.x - pad), std::max(0.f, from.y - pad)};
    to = {std::min(pixels.x, to.x + pad), std::min(pixels.y, to.y + pad)};
    // The order is left, lower offset, height, width: the height comes before the width.
    coach->SetBorderSize({from.x, from.y, to.y - from.y, to.x - from.x});
}

} // namespace hv
