#pragma once
// Plays one sound key on demand (a spin button, a tile being dragged).
#include "engine/Component.h"
#include "engine/Registry.h"

#include <string>

namespace hv {

/// Plays one key on demand.
class ZentSoundKeyHandler final : public Component {
public:
    static void Describe(Class<ZentSoundKeyHandler>& c);
    void PlaySoundOnce();
    std::string _configFileName;
    std::string _soundKey;
};

} // namespace hv
