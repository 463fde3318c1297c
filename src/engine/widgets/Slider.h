#pragma once
/// A value between `minValue` and `maxValue` set by tapping or dragging along its track (the handle's parent, or
/// the fill's, or this object). `fill` is stretched from the start to the value, `handle` sits at the value.
/// onValueChanged fires on every change, also from SetValue; SetValueWithoutNotify sets up a screen quietly.
#include "engine/widgets/Selectable.h"

namespace hv {

class Slider : public Selectable {
public:
    static void Describe(Class<Slider>& c);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<Object> fill;
    Ref<Object> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    float Normalized() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalized(float t);

    void OnCreated() override;
    void OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    Object& TrackObject() const;
};

} // namespace hv
