#pragma once
// Turns the screen to portrait when its scene starts, unless it is
// already held that way.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Orientation_Portrait : public Component {
public:
    static void Describe(Class<Orientation_Portrait>&) {}
    void OnFirstFrame() override;
};

} // namespace hv
