/*
 * Converts between the 0..1 value and the handle's place on the track. The handle can travel only
 * 1 - size of the track, so its start is value * (1 - size), and dragging divides by the same room
 * to get back. Taps, drags and the wheel all go through SetValue, which notifies listeners;
 * SetWithoutNotify takes the same path silently.
 */
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Track.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr float kWheelStep = 0.1f;
}

void ScrollBar::Describe(Class<ScrollBar>& c) {
    c.Extends<Selectable>();
    c.Field("value", &ScrollBar::value);
    c.Field("size", &ScrollBar::size);
    c.Field("numberOfSteps", &ScrollBar::numberOfSteps);
    c.Field("direction", &ScrollBar::direction);
    c.Field("handle", &ScrollBar::handle);
    c.Field("onValueChanged", &ScrollBar::onValueChanged);
    c.Method("SetValue", &ScrollBar::SetValue);
}

void ScrollBar::OnCreated() {
    Selectable::OnCreated();
    UpdateHandle();
}

Object& ScrollBar::TrackObject() const { return handle && handle->Parent() ? *handle->Parent() : Obj(); }

void ScrollBar::SetValue(float v) { Set(v, true); }

void ScrollBar::SetWithoutNotify(float v, float handleSize) {
    size = std::clamp(handleSize, 0.f, 1.f);
    Set(v, false);
}

void ScrollBar::Set(float v, bool notify) {
    v = track::Snap(v, numberOfSteps);
    bool changed = std::fabs(v - value) > 1e-6f;
    value = v;
    // Done even for an unchanged value, because SetWithoutNotify may have changed only the size.
    UpdateHandle();
    if (changed && notify) onValueChanged.Invoke(value);
}

void ScrollBar::UpdateHandle() {
    if (!handle) return;
    // With value 0.5 and size 0.2 the handle covers 0.4 to 0.6 of the track.
    float start = value * (1 - size);
    track::Pin(*handle, direction, start, start + size);
}

void ScrollBar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    float at = track::FractionAt(TrackObject(), direction, e.position);
    float start = value * (1 - size);
    if (at >= start && at <= start + size) return; // on the handle: a drag may follow
    float room = 1 - size;
    if (room <= 0) return;
    // Without steps a page moves the handle by its own length: size 0.2 gives 0.2 / 0.8 = 0.25 in
    // value. With 5 steps a page is one step, also 0.25.
    float page = numberOfSteps > 1 ? 1.f / static_cast<float>(numberOfSteps - 1) : size / room;
    SetValue(value + (at < start ? -page : page));
}

bool ScrollBar::OnBeginDrag(const PointerEvent& e) {
    if (!IsInteractable()) return false;
    float at = track::FractionAt(TrackObject(), direction, e.pressPosition);
    float start = value * (1 - size);
    // Keeping the grabbed point under the pointer avoids a jump when the drag starts; a press off
    // the handle takes it by its middle.
    mGrab = (at >= start && at <= start + size) ? at - start : size / 2;
    return true;
}

void ScrollBar::OnDrag(const PointerEvent& e) {
    float room = 1 - size;
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0) return;
    float at = track::FractionAt(TrackObject(), direction, e.position);
    SetValue((at - mGrab) / room);
}

bool ScrollBar::OnScroll(const PointerEvent& e) {
    if (!IsInteractable()) return false;
    SetValue(value + e.wheel.y * kWheelStep);
    return true;
}

HV_COMPONENT(ScrollBar);

} // namespace hv
