#pragma once
// Plays a sound each time its object is switched on (a meter's refill, a badge that appears).
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class SlotSoundOnEnable final : public Component {
public:
    static void Describe(Class<SlotSoundOnEnable>& c);
    std::string sound;
    void OnEnabled() override;
};

} // namespace hv
