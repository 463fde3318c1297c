/*
 * Counts frames while a press or the repeat mode lasts and fires the click or the callback once
 * the count passes its limit. Pointer events arrive here first and go on to the button on the same
 * object, while the repeated click goes to the `_ThisButton` field.
 */
#include "ui/controls/LongPressHandler.h"
#include "engine/widgets/Button.h"

namespace hv {

void LongPressHandler::Describe(Class<LongPressHandler>& c) {
    c.Field("partnerBtn", &LongPressHandler::partnerBtn);
    c.Field("isPress", &LongPressHandler::isPress);
    c.Field("_ThisButton", &LongPressHandler::_ThisButton);
    c.Field("_ActivationTime", &LongPressHandler::_ActivationTime);
    c.Method("OnPressed", &LongPressHandler::OnPressed);
    c.Method("OnRealese", &LongPressHandler::OnRealese);
    c.Method("IncrementDecrementEvent", &LongPressHandler::IncrementDecrementEvent);
}
HV_COMPONENT(LongPressHandler);

void LongPressHandler::OnPressed() { mIsPressed = true; }

void LongPressHandler::OnRealese() {
    mIsPressed = false;
    mDelayTime = 0;
}

// The partner gets the old value of isPress, which is the opposite of the new mode: turning the
// mode on from false disables it. The flip must therefore come last.
void LongPressHandler::IncrementDecrementEvent() {
    if (partnerBtn) partnerBtn->SetInteractable(isPress);
    mDelayTime = 0;
    isPress = !isPress;
}

void LongPressHandler::OnFrame() {
    if (isPress) {
        ++mDelayTime;
        // With a limit of 15 and only this mode on, the first call comes on the 16th frame, then
        // one on each frame after.
        if (mDelayTime > kRepeatAfterFrames) callBackObj(Owner(), obj);
    }
    if (_ThisButton && mIsPressed) {
        ++mDelayTime;
        if (_ActivationTime < static_cast<float>(mDelayTime)) _ThisButton->onClick.Invoke();
    }
}

// Null when the object has no button, so the handlers still track the press but hand nothing on.
IPointerHandler* LongPressHandler::OwnButton() const {
    auto button = Get<Button>();
    return button ? static_cast<IPointerHandler*>(button.Get()) : nullptr;
}

void LongPressHandler::OnPointerDown(const PointerEvent& e) {
    OnPressed();
    if (auto* b = OwnButton()) b->OnPointerDown(e);
}

void LongPressHandler::OnPointerUp(const PointerEvent& e) {
    OnRealese();
    if (auto* b = OwnButton()) b->OnPointerUp(e);
}

void LongPressHandler::OnPointerEnter(const PointerEvent& e) {
    if (auto* b = OwnButton()) b->OnPointerEnter(e);
}

void LongPressHandler::OnPointerExit(const PointerEvent& e) {
    if (auto* b = OwnButton()) b->OnPointerExit(e);
}

void LongPressHandler::OnClick(const PointerEvent& e) {
    if (auto* b = OwnButton()) b->OnClick(e);
}

} // namespace hv
