/*
 * Shows a win amount, restarts its scale tween and plays a sound; the tween's end leads back to
 * the listener through AnimationComplete.
 */
#include "slots/machine/FreeSpinAnimationHandler.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "slots/machine/SlotNeighbours.h"
#include <fmt/format.h>

namespace hv {

void FreeSpinAnimationHandler::Describe(Class<FreeSpinAnimationHandler>& c) {
    c.Extends<AbstractSlotWinAnimation>();
    c.Field("lblWinAmount", &FreeSpinAnimationHandler::lblWinAmount);
    c.Field("tweenScaleWinAmount", &FreeSpinAnimationHandler::tweenScaleWinAmount);
    c.Field("audioSource", &FreeSpinAnimationHandler::audioSource);
    c.Method("AnimationComplete", &FreeSpinAnimationHandler::AnimationComplete);
}
HV_COMPONENT(FreeSpinAnimationHandler);

void FreeSpinAnimationHandler::StartWinAnimation(double winAmount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts. The
    // tween is not started then, so this call leads to no Complete.
    if (!(winAmount > 0)) return;
    // General decimal text: up to 15 significant digits, no group separators.
    if (lblWinAmount) lblWinAmount->SetText(fmt::format("{:.15g}", winAmount));
    if (tweenScaleWinAmount) {
        // Rewinding first lets a second win scale in from the start again.
        tweenScaleWinAmount->ResetToBeginning();
        tweenScaleWinAmount->PlayForward();
    }
    SlotNeighbours::Get().PlaySound(audioSource, false);
}

} // namespace hv
