#pragma once
/// A bar whose `handle` (a child of the track, which is the handle's parent) shows and sets a 0..1 position;
/// `size` is the share of the track the handle covers. Drag the handle, or tap the track to page towards the tap.
/// With `numberOfSteps` > 1 the value moves in steps. A scroll view drives its bars and follows them.
#include "engine/widgets/Selectable.h"

namespace hv {

class ScrollBar : public Selectable {
public:
    static void Describe(Class<ScrollBar>& c);

    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    SlideDirection direction = SlideDirection::BottomToTop;
    Ref<Object> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v);
    /// Sets value and size without telling listeners (the scroll view's own updates).
    void SetWithoutNotify(float v, float handleSize);

    void OnCreated() override;
    void OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnScroll(const PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    void UpdateHandle();
    Object& TrackObject() const;
    float mGrab = 0; // pointer fraction minus handle start, while dragging
};

} // namespace hv
