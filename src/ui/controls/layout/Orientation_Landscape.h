#pragma once
// Turns the screen to landscape (left) when its scene starts, unless it is
// already held that way.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Orientation_Landscape : public Component {
public:
    static void Describe(Class<Orientation_Landscape>&) {}
    void OnFirstFrame() override;
};

} // namespace hv
