#pragma once
// Sizes a particle system's emitter box to a widget, so that sparks rise from the whole of a button or a bar.
#include "engine/Registry.h"

namespace hv {

class ParticleSystem;

class ParticleResizeToUI : public Component {
public:
    static void Describe(Class<ParticleResizeToUI>& c);
    Ref<ParticleSystem> ps;
    Ref<Object> uiComponent;
    void OnCreated() override;
    void OnFirstFrame() override;
};

} // namespace hv
