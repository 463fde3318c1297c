#pragma once
/// Moves its target's position (of its pivot from its anchors). See Tween for playing, directions and the finish event.
#include "engine/widgets/Tween.h"

namespace hv {

class TweenPosition final : public Tween {
public:
    static void Describe(Class<TweenPosition>& c) {
        c.Extends<Tween>();
        c.Field("from", &TweenPosition::from);
        c.Field("to", &TweenPosition::to);
    }
    Vec2 from{};
    Vec2 to{};

protected:
    void Sample(float eased) override;
};

} // namespace hv
