/*
 * Runs one task from the first frame that adds `_Speed` to the bar's value until it reaches 1;
 * from 0 at 0.004 that takes about 250 frames, however long each lasts.
 */
#include "ui/tweens/PreLoaderProgressBar.h"
#include "engine/widgets/ProgressBar.h"
#include <algorithm>

namespace hv {

void PreLoaderProgressBar::Describe(Class<PreLoaderProgressBar>& c) {
    c.Field("progressBar", &PreLoaderProgressBar::_ProgressBar);
    c.Field("speed", &PreLoaderProgressBar::_Speed);
}
HV_COMPONENT(PreLoaderProgressBar);

void PreLoaderProgressBar::OnFirstFrame() { Start(Fill(), "fill"); }

Task PreLoaderProgressBar::Fill() {
    while (true) {
        // Checked on every pass, since the bar may go away while the task waits.
        if (!_ProgressBar) break;
        float v = _ProgressBar->Value();
        if (v >= 1) break;
        _ProgressBar->SetValue(std::clamp(v + _Speed, 0.f, 1.f));
        co_await NextFrame();
    }
    Destroy(Ref<Component>(this));
}

} // namespace hv
