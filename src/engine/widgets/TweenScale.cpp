/*
 * Blends each axis on its own, unclamped, so an overshooting curve goes past `to`.
 */
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/Geometry.h"

namespace hv {

void TweenScale::Sample(float eased) {
    geometry::SetScale(Target(), {LerpUnclamped(from.x, to.x, eased), LerpUnclamped(from.y, to.y, eased)});
}

HV_COMPONENT(TweenScale);

} // namespace hv
