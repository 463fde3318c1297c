/*
 * Maps a pointer position on a track to a value, and the value back to the placing of fill and
 * handle. Tap and drag turn the position into a fraction, which goes through SetNormalized and
 * SetValue into Set; that limits it, updates the visuals and fires the event.
 */
#include "engine/widgets/Slider.h"
#include "engine/widgets/Track.h"
#include <algorithm>
#include <cmath>

namespace hv {

void Slider::Describe(Class<Slider>& c) {
    c.Extends<Selectable>();
    c.Field("value", &Slider::value);
    c.Field("minValue", &Slider::minValue);
    c.Field("maxValue", &Slider::maxValue);
    c.Field("wholeNumbers", &Slider::wholeNumbers);
    c.Field("direction", &Slider::direction);
    c.Field("fill", &Slider::fill);
    c.Field("handle", &Slider::handle);
    c.Field("onValueChanged", &Slider::onValueChanged);
    c.Method("SetValue", &Slider::SetValue);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    // The limits may be given in reverse, and std::clamp needs them in order.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

Object& Slider::TrackObject() const {
    if (handle && handle->Parent()) return *handle->Parent();
    if (fill && fill->Parent()) return *fill->Parent();
    return Obj();
}

// Works for reversed limits too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
// limits would divide by zero and give 0 instead.
float Slider::Normalized() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalized(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Dragging over whole numbers fires once per step: in 0..10, fractions 0.47 and 0.52 both
    // round to 5, and the second stops here.
    if (v == value) return;
    value = v;
    // Comes before the event, so listeners find the handle already in place.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    float t = Normalized();
    if (fill) track::Pin(*fill, direction, 0, t);
    if (handle) track::Pin(*handle, direction, t, t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetNormalized(track::FractionAt(TrackObject(), direction, e.position));
}

bool Slider::OnBeginDrag(const PointerEvent& e) {
    if (!IsInteractable()) return false;
    // A drag mostly across the slider belongs to whatever scrolls around it.
    Vec2 d = e.position - e.pressPosition;
    // An exact diagonal counts as along the slider.
    bool along = IsVertical(direction) ? std::fabs(d.y) >= std::fabs(d.x) : std::fabs(d.x) >= std::fabs(d.y);
    return along;
}

void Slider::OnDrag(const PointerEvent& e) { SetNormalized(track::FractionAt(TrackObject(), direction, e.position)); }

HV_COMPONENT(Slider);

} // namespace hv
