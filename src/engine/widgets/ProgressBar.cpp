/*
 * Separates the target `value` from the shown `mShown`: setting a value moves the target, and
 * OnFrame brings the shown one after it until they are equal. All drawing goes through Show, which
 * keeps fill, image and label in step.
 */
#include "engine/widgets/ProgressBar.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Track.h"
#include <algorithm>
#include <cmath>

namespace hv {

void ProgressBar::Describe(Class<ProgressBar>& c) {
    c.Field("value", &ProgressBar::value);
    c.Field("direction", &ProgressBar::direction);
    c.Field("fill", &ProgressBar::fill);
    c.Field("fillImage", &ProgressBar::fillImage);
    c.Field("label", &ProgressBar::label);
    c.Field("format", &ProgressBar::format);
    c.Field("duration", &ProgressBar::duration);
    c.Method("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::OnCreated() {
    value = std::clamp(value, 0.f, 1.f);
    Show(value);
}

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (duration <= 0) {
        SetValueImmediately(v);
        return;
    }
    // Starting from what is shown lets a change made during a run continue without a jump.
    mFrom = mShown;
    mElapsed = 0;
    value = v;
}

void ProgressBar::SetValueImmediately(float v) {
    value = std::clamp(v, 0.f, 1.f);
    Show(value);
}

void ProgressBar::OnFrame() {
    if (mShown == value) return;
    mElapsed += Engine::Get().GetClock().Delta();
    float t = std::min(1.f, mElapsed / duration);
    // Fast at first and slowing towards the end: halfway through the time, 0.75 of the change is
    // done.
    float eased = 1 - (1 - t) * (1 - t);
    // The last step shows `value` itself, so the equality test above can end the run.
    Show(t >= 1 ? value : mFrom + (value - mFrom) * eased);
}

void ProgressBar::Show(float v) {
    mShown = v;
    if (fill) track::Pin(*fill, direction, 0, v);
    if (fillImage) fillImage->SetFillAmount(v);
    if (label) label->SetText(ReplaceAll(format, "{0}", std::to_string(static_cast<int>(std::round(v * 100)))));
}

HV_COMPONENT(ProgressBar);

} // namespace hv
