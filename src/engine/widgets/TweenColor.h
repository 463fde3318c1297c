#pragma once
/// Colours every graphic on its target. See Tween for playing, directions and the finish event.
#include "engine/widgets/Tween.h"

namespace hv {

class TweenColor final : public Tween {
public:
    static void Describe(Class<TweenColor>& c) {
        c.Extends<Tween>();
        c.Field("from", &TweenColor::from);
        c.Field("to", &TweenColor::to);
    }
    Color from{};
    Color to{};

protected:
    void Sample(float eased) override;
};

} // namespace hv
