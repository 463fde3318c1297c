/*
 * Passes one on or off state to the listed objects, skipping empty references, so a particle
 * object that has been removed does no harm.
 */
#include "ui/effects/ParticalHandler.h"

namespace hv {

void ParticalHandler::Describe(Class<ParticalHandler>& c) {
    c.Field("_Particles", &ParticalHandler::_Particles);
    c.Method("SetActiveParticles", &ParticalHandler::SetActiveParticles);
}
HV_COMPONENT(ParticalHandler);

void ParticalHandler::SetActiveParticles(bool pState) {
    for (auto& p : _Particles)
        if (p) p->SetActive(pState);
}

} // namespace hv
