/*
 * Copies the widget's size to the emitter area once, on the first frame, so later resizes are not
 * followed.
 */
#include "ui/effects/ParticleResizeToUI.h"
#include "engine/anim/ParticleSystem.h"

namespace hv {

void ParticleResizeToUI::Describe(Class<ParticleResizeToUI>& c) {
    c.Field("ps", &ParticleResizeToUI::ps);
    c.Field("uiComponent", &ParticleResizeToUI::uiComponent);
}
HV_COMPONENT(ParticleResizeToUI);

void ParticleResizeToUI::OnCreated() {
    // Without a widget the lookup would be pointless, as OnFirstFrame then returns.
    if (!ps && uiComponent) ps = Get<ParticleSystem>();
}

void ParticleResizeToUI::OnFirstFrame() {
    if (!ps || !uiComponent) return;
    ps->area = uiComponent->Size();
}

} // namespace hv
