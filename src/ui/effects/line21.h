#pragma once
// The twin of `line2`: the same growing line, for a second line renderer of a scene.
#include "ui/effects/line2.h"

namespace hv {

class line21 : public line2 {
public:
    static void Describe(Class<line21>& c) { c.Extends<line2>(); }
};

} // namespace hv
