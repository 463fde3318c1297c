#pragma once
// Holds back a particle attractor for a moment: the emitted coins first spray out, then are drawn to the
// attractor's target once `delayTime` seconds have passed. Only the main attractor is switched on; the second
// one is kept for templates that name it.
#include "engine/Registry.h"

namespace hv {

class ParticleAttractor;

class ControlPathAnim : public Component {
public:
    static void Describe(Class<ControlPathAnim>& c);
    float delayTime = 0.5f;
    Ref<ParticleAttractor> attractorScript;
    Ref<ParticleAttractor> subattractorScript;
    void OnFirstFrame() override;

private:
    Task EnableLater();
};

} // namespace hv
