/*
 * Counts the fingers that are down and adds up the path of a drag, passing both on as events. The
 * count must see each press and release to stay right.
 */
#include "slots/controls/SlotSwipeArea.h"

#include <cmath>

namespace hv {

void SlotSwipeArea::Describe(Class<SlotSwipeArea>& c) {
    c.Field("onPress", &SlotSwipeArea::onPress);
    c.Field("onRelease", &SlotSwipeArea::onRelease);
    c.Field("onSwipe", &SlotSwipeArea::onSwipe);
    c.Field("onTwoFingerTap", &SlotSwipeArea::onTwoFingerTap);
}
HV_COMPONENT(SlotSwipeArea);

void SlotSwipeArea::OnPointerDown(const PointerEvent&) {
    ++mTouches;
    mDragged = 0;
    // Raised only as the count reaches 2, and before that finger's own press event.
    if (mTouches == 2) onTwoFingerTap.Invoke();
    onPress.Invoke();
}

void SlotSwipeArea::OnPointerUp(const PointerEvent&) {
    // Held at 0, so a release without a counted press cannot spoil later counts.
    mTouches = std::max(0, mTouches - 1);
    onRelease.Invoke();
}

bool SlotSwipeArea::OnBeginDrag(const PointerEvent& e) {
    // Starts with the straight distance covered since the press: 3 across and 4 up give 5.
    mDragged = std::hypot(e.position.x - e.pressPosition.x, e.position.y - e.pressPosition.y);
    return true;
}

// Adds path length, not displacement: 10 units out and 10 back count as 20.
void SlotSwipeArea::OnDrag(const PointerEvent& e) { mDragged += std::hypot(e.delta.x, e.delta.y); }

void SlotSwipeArea::OnEndDrag(const PointerEvent&) { onSwipe.Invoke(mDragged); }

} // namespace hv
