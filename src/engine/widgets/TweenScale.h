#pragma once
/// Scales its target about its pivot. See Tween for playing, directions and the finish event.
#include "engine/widgets/Tween.h"

namespace hv {

class TweenScale final : public Tween {
public:
    static void Describe(Class<TweenScale>& c) {
        c.Extends<Tween>();
        c.Field("from", &TweenScale::from);
        c.Field("to", &TweenScale::to);
    }
    Vec2 from{1, 1};
    Vec2 to{1, 1};

protected:
    void Sample(float eased) override;
};

} // namespace hv
