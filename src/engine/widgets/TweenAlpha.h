#pragma once
/// Fades its target: the CanvasGroup there, else the alpha of every graphic on it. See Tween for playing, directions
/// and the finish event.
#include "engine/widgets/Tween.h"

namespace hv {

class TweenAlpha final : public Tween {
public:
    static void Describe(Class<TweenAlpha>& c) {
        c.Extends<Tween>();
        c.Field("from", &TweenAlpha::from);
        c.Field("to", &TweenAlpha::to);
    }
    float from{0};
    float to{1};

protected:
    void Sample(float eased) override;
};

} // namespace hv
