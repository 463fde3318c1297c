/*
 * Blends angles as plain numbers: 350 to 10 turns back through 180.
 */
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/Geometry.h"

namespace hv {

void TweenRotation::Sample(float eased) { geometry::SetRotation(Target(), LerpUnclamped(from, to, eased)); }

HV_COMPONENT(TweenRotation);

} // namespace hv
