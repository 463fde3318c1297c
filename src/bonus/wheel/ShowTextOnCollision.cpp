/*
 * Asks the wheel on each frame which wedge is under the pointer, and updates the text and plays
 * the tick when the answer changes.
 */
#include "bonus/wheel/ShowTextOnCollision.h"
#include "bonus/BonusSounds.h"
#include "bonus/wheel/WheelCasino.h"
#include "engine/widgets/Label.h"

namespace hv {

void ShowTextOnCollision::Describe(Class<ShowTextOnCollision>& c) {
    c.Field("displayText", &ShowTextOnCollision::displayText);
    c.Field("wheel", &ShowTextOnCollision::wheel);
    c.Field("tickClip", &ShowTextOnCollision::tickClip);
}

void ShowTextOnCollision::OnFrame() {
    if (!wheel) return;
    const int under = wheel->WedgeUnderPointer();
    // A negative index means no wedge to show and keeps the last text. An unchanged index is
    // skipped, so a slow wedge ticks once and not on every frame.
    if (under < 0 || under == mShown) return;
    mShown = under;
    if (displayText) displayText->SetText(wheel->WedgeText(under));
    if (wheel->TicksOn()) PlayBonusSound(tickClip);
}

HV_COMPONENT(ShowTextOnCollision);

} // namespace hv
