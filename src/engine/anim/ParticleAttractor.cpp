#include "engine/anim/ParticleAttractor.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"

namespace hv {

void ParticleAttractor::Describe(Class<ParticleAttractor>& c) {
    c.Field("particles", &ParticleAttractor::particles);
    c.Field("target", &ParticleAttractor::target);
    c.Field("speed", &ParticleAttractor::speed);
}
HV_COMPONENT(ParticleAttractor);

void ParticleAttractor::OnCreated() {
    if (!particles) particles = Get<ParticleSystem>();
}

void ParticleAttractor::OnFrame() {
    if (!particles || !target) return;
    // The target's pivot, seen from the emitter's own space, where the particles live.
    Vec2 point = particles->Obj().ToCanvas().Inverse().Apply(target->ToCanvas().Apply({}));
    particles->Attract(point, speed * Engine::Get().GetClock().Delta());
}

} // namespace hv
