/*
 * A single task, started on the first frame, sleeps for the configured delay and then destroys the
 * owner.
 */
#include "ui/effects/Fx_DestroyAfterDelay.h"

namespace hv {

void Fx_DestroyAfterDelay::Describe(Class<Fx_DestroyAfterDelay>& c) {
    c.Field("_DelayTime", &Fx_DestroyAfterDelay::_DelayTime);
}
HV_COMPONENT(Fx_DestroyAfterDelay);

void Fx_DestroyAfterDelay::OnFirstFrame() { Start(RemoveLater(), "remove"); }

Task Fx_DestroyAfterDelay::RemoveLater() {
    co_await Seconds(_DelayTime);
    Destroy(Owner());
}

} // namespace hv
