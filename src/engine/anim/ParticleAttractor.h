#pragma once
// Draws the live particles of a particle system to a target object: every frame each particle moves `speed` units a
// second straight at the target's pivot, and stops there. It pulls only while enabled, so a template can let its
// particles spray out first and switch the pull on later.
//
//   <ParticleAttractor target="#chipIcon" speed="900" enabled="false"/>
//
// `particles` is the system on the same object unless set. Without a system or a target it does nothing.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class ParticleSystem;

class ParticleAttractor : public Component {
public:
    static void Describe(Class<ParticleAttractor>& c);

    Ref<ParticleSystem> particles;
    Ref<Object> target;
    float speed = 600; // units a second

    void OnCreated() override;
    void OnFrame() override;
};

} // namespace hv
