#include "ui/effects/ControlPathAnim.h"
#include "engine/anim/ParticleAttractor.h"

namespace hv {

void ControlPathAnim::Describe(Class<ControlPathAnim>& c) {
    c.Field("delayTime", &ControlPathAnim::delayTime);
    c.Field("attractorScript", &ControlPathAnim::attractorScript);
    c.Field("subattractorScript", &ControlPathAnim::subattractorScript);
}
HV_COMPONENT(ControlPathAnim);

void ControlPathAnim::OnFirstFrame() { Start(EnableLater(), "attract"); }

Task ControlPathAnim::EnableLater() {
    co_await Seconds(delayTime);
    // The attractor may have gone with its own object while we waited.
    if (attractorScript) attractorScript->SetEnabled(true);
}

} // namespace hv
