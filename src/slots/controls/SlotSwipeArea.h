#pragma once
// An input area of the control bar: it reports a press and its release (hold to spin), the length of a drag when
// it ends (swipe to spin), and a tap while a second finger is down (stop).
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Ui.h"

namespace hv {

class SlotSwipeArea final : public Component, public IPointerHandler {
public:
    static void Describe(Class<SlotSwipeArea>& c);

    Event<> onPress;
    Event<> onRelease;
    Event<float> onSwipe; // the drag's length in all, in units
    Event<> onTwoFingerTap;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    float mDragged = 0;
    int mTouches = 0;
};

} // namespace hv
