#pragma once
// The twin of `line`: the same bent line, for a second line renderer of a scene.
#include "ui/effects/line.h"

namespace hv {

class line22 : public line {
public:
    static void Describe(Class<line22>& c) { c.Extends<line>(); }
};

} // namespace hv
