/*
 * Blends all four channels, alpha included, without clamping, so an overshooting curve goes past
 * `to` before settling.
 */
#include "engine/widgets/TweenColor.h"
#include "engine/Ui.h"

namespace hv {

void TweenColor::Sample(float eased) {
    Color c{LerpUnclamped(from.r, to.r, eased), LerpUnclamped(from.g, to.g, eased), LerpUnclamped(from.b, to.b, eased),
            LerpUnclamped(from.a, to.a, eased)};
    for (auto& g : Target().GetAll<Graphic>())
        g->SetColor(c);
}

HV_COMPONENT(TweenColor);

} // namespace hv
