/*
 * Hands the direction to the tween bound as `_PlayTween`, without resetting it first; when none is
 * bound the call does nothing.
 */
#include "ui/tweens/MoveToTween.h"
#include "engine/widgets/TweenPosition.h"

namespace hv {

void MoveToTween::Describe(Class<MoveToTween>& c) {
    c.Field("_PlayTween", &MoveToTween::_PlayTween);
    c.Field("_TweenPos", &MoveToTween::_TweenPos);
    c.Method("Play", &MoveToTween::Play);
}
HV_COMPONENT(MoveToTween);

void MoveToTween::Play(bool forward) {
    if (_PlayTween) _PlayTween->Play(forward);
}

} // namespace hv
