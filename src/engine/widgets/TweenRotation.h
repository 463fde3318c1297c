#pragma once
/// Turns its target, in degrees counter-clockwise. See Tween for playing, directions and the finish event.
#include "engine/widgets/Tween.h"

namespace hv {

class TweenRotation final : public Tween {
public:
    static void Describe(Class<TweenRotation>& c) {
        c.Extends<Tween>();
        c.Field("from", &TweenRotation::from);
        c.Field("to", &TweenRotation::to);
    }
    float from{0};
    float to{0};

protected:
    void Sample(float eased) override;
};

} // namespace hv
