/*
 * Calls Play once on its object's particle system, if there is one.
 */
#include "ui/effects/PlayParticleSystem.h"
#include "engine/anim/ParticleSystem.h"

namespace hv {

HV_COMPONENT(PlayParticleSystem);

void PlayParticleSystem::OnFirstFrame() {
    if (auto ps = Get<ParticleSystem>()) ps->Play();
}

} // namespace hv
