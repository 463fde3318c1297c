/*
 * Turns a press followed by a drag into one left or right report, sent first to the registered
 * listener and then to the matching event. The three pointer handlers share mPressed and
 * mReference: the press arms them, and the first drag move or the release disarms them.
 */
#include "ui/lists/SwipeListener.h"
#include "engine/Log.h"

namespace hv {

void SwipeListener::Describe(Class<SwipeListener>& c) {
    c.Field("onSwipeLeft", &SwipeListener::onSwipeLeft);
    c.Field("onSwipeRight", &SwipeListener::onSwipeRight);
}
HV_COMPONENT(SwipeListener);

void SwipeListener::OnPointerDown(const PointerEvent& e) {
    mReference = e.position;
    mPressed = true;
    LogDebug("ui", "OnPress : ({}, {}) pressed : True", e.position.x, e.position.y);
}

void SwipeListener::OnPointerUp(const PointerEvent& e) {
    mReference = e.position;
    mPressed = false;
    LogDebug("ui", "OnPress : ({}, {}) pressed : False", e.position.x, e.position.y);
}

bool SwipeListener::OnBeginDrag(const PointerEvent& e) {
    if (!mPressed) return false;
    mPressed = false;
    Vec2 offset = e.position - mReference;
    mReference = e.position;
    LogDebug("ui", "offset : ({}, {})", offset.x, offset.y);
    auto* listener = mListener ? dynamic_cast<ISwipeListener*>(mListener.Get()) : nullptr;
    // Only the horizontal part counts: a press at x 300 dragged to 280 gives -20, a left swipe.
    if (offset.x < 0) {
        if (listener) listener->SwipeLeft();
        onSwipeLeft.Invoke();
    } else {
        if (listener) listener->SwipeRight();
        onSwipeRight.Invoke();
    }
    return false;
}

} // namespace hv
