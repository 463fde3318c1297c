#pragma once
// Tells which way a press is dragged: at most one report a press, on its first drag move, from the press point.
// The drag itself is not taken, so a scroll view around still moves.
#include "engine/Ui.h"

namespace hv {

class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;
    virtual void SwipeLeft() = 0;
    virtual void SwipeRight() = 0;
};

class SwipeListener : public Component, public IPointerHandler {
public:
    static void Describe(Class<SwipeListener>& c);

    /// The listener is a component that implements ISwipeListener (it is not called once gone).
    void SetSwipeListener(Ref<Component> listener) { mListener = listener; }
    Event<> onSwipeLeft, onSwipeRight;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;

private:
    Ref<Component> mListener;
    Vec2 mReference;
    bool mPressed = false;
};

} // namespace hv
