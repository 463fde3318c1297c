/*
 * Moves a single number between two values, leaving it in a field for derived kinds or other code
 * to read. The base supplies the time; Completed sets the exact end value.
 */
#include "ui/tweens/ZtUITweenValue.h"

namespace hv {

void ZtUITweenValue::Describe(Class<ZtUITweenValue>& c) {
    c.Extends<ZtUITweenBase>();
    c.Field("startValue", &ZtUITweenValue::startValue);
    c.Field("endValue", &ZtUITweenValue::endValue);
}
HV_COMPONENT(ZtUITweenValue);

void ZtUITweenValue::OnCreated() {
    isPlaying = false;
    UpdateDefaultTargets();
}

void ZtUITweenValue::Begin() {
    if (isPlaying) {
        timer = 0;
        value = endValue;
        // Sets the timer again from percentComplete, which the zeroing above leaves alone, so the
        // tween goes on from the mirrored point.
        if (myTweenType == playStyles::SingleAndSwitch) ReverseInPlace();
    }
    isPlaying = true;
}

void ZtUITweenValue::PlayReverse() { PlayReverseBetween(startValue, endValue, startValueOriginal, endValueOriginal); }

void ZtUITweenValue::UpdateDefaultTargets() {
    startValueOriginal = startValue;
    endValueOriginal = endValue;
}

void ZtUITweenValue::Completed() {
    ZtUITweenBase::Completed();
    value = endValue;
}

void ZtUITweenValue::OnFrame() {
    TimingStep();
    if (Moving()) value = Lerp(startValue, endValue, Factor());
}

} // namespace hv
