#pragma once
// Plays one widget tween forwards or backwards on request: `Play(true)` slides a panel in, `Play(false)` out.
#include "engine/Registry.h"

namespace hv {

class Tween;
class TweenPosition;

class MoveToTween : public Component {
public:
    static void Describe(Class<MoveToTween>& c);
    Ref<Tween> _PlayTween;
    Ref<TweenPosition> _TweenPos;
    void Play(bool forward);
};

} // namespace hv
