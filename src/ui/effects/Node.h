#pragma once
// Marks a child of a PathFollower as one of its waypoints.
#include "engine/Registry.h"

namespace hv {

class Node : public Component {
public:
    static void Describe(Class<Node>&) {}
};

} // namespace hv
