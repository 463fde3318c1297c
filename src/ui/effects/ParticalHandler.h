#pragma once
// Switches a scene's decorative particles off while a pop-up or the busy indicator covers them, and on again after.
// The handler created last is the one the pop-ups talk to.
#include "engine/Registry.h"
#include <vector>

namespace hv {

class ParticalHandler : public Component {
public:
    static void Describe(Class<ParticalHandler>& c);
    std::vector<Ref<Object>> _Particles;

    /// The handler created last, or nothing.
    static Ref<ParticalHandler> Instance() { return sInstance; }
    void SetActiveParticles(bool pState);
    void OnCreated() override { sInstance = Ref<ParticalHandler>(this); }

private:
    static inline Ref<ParticalHandler> sInstance;
};

} // namespace hv
