/*
 * Moves along the straight line through both points, past `to` when the curve overshoots.
 */
#include "engine/widgets/TweenPosition.h"

namespace hv {

void TweenPosition::Sample(float eased) {
    Target().SetPosition({LerpUnclamped(from.x, to.x, eased), LerpUnclamped(from.y, to.y, eased)});
}

HV_COMPONENT(TweenPosition);

} // namespace hv
