/*
 * Fades through the target's CanvasGroup, or each Graphic when there is none, clamping alpha
 * because an overshooting curve can leave 0 to 1.
 */
#include "engine/widgets/TweenAlpha.h"
#include "engine/Ui.h"
#include <algorithm>

namespace hv {

void TweenAlpha::Sample(float eased) {
    float v = LerpUnclamped(from, to, eased);
    if (auto g = Target().Get<CanvasGroup>()) {
        g->SetAlpha(std::clamp(v, 0.f, 1.f));
        return;
    }
    for (auto& gr : Target().GetAll<Graphic>())
        gr->SetColor(gr->color.WithAlpha(std::clamp(v, 0.f, 1.f)));
}

HV_COMPONENT(TweenAlpha);

} // namespace hv
