#pragma once
// While it lives, every keyed one-shot and loop-handler clip plays at PlayerVolume instead of its own volume.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class PlayerVolumeControl final : public Component {
public:
    static void Describe(Class<PlayerVolumeControl>& c);
    void OnCreated() override;
    void OnDestroyed() override;
    float PlayerVolume = 1;
};

} // namespace hv
