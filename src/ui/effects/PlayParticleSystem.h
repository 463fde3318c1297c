#pragma once
// Plays the particle system on its object before its first frame.
#include "engine/Registry.h"

namespace hv {

class PlayParticleSystem : public Component {
public:
    static void Describe(Class<PlayParticleSystem>&) {}
    void OnFirstFrame() override;
};

} // namespace hv
