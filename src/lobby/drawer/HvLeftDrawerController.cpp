/*
 * Moves the tray between a closed x, remembered at creation, and an open x computed from the
 * slots. A click flips LftStatus, and SetLeftTrayPosition then switches the arrow, background and
 * blocker at once and starts Slide. That task moves the panel over the following frames, so the
 * status is ahead of the picture until it ends.
 */
#include "lobby/drawer/HvLeftDrawerController.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "lobby/drawer/HvLeftDrawerManager.h"
#include <algorithm>
#include <cmath>

namespace hv {

void HvLeftDrawerController::Describe(Class<HvLeftDrawerController>& c) {
    c.Field("_LeftDrawerHandler", &HvLeftDrawerController::_LeftDrawerHandler);
    c.Field("imgArrow", &HvLeftDrawerController::imgArrow);
    c.Field("goBackGround", &HvLeftDrawerController::goBackGround);
    c.Field("leftTrayPanel", &HvLeftDrawerController::leftTrayPanel);
    c.Field("leftTrayBlocker", &HvLeftDrawerController::leftTrayBlocker);
    c.Field("totalSlotsCount", &HvLeftDrawerController::totalSlotsCount);
    c.Field("offset", &HvLeftDrawerController::offset);
    c.Field("spacing", &HvLeftDrawerController::spacing);
    c.Method("OnClickLeftDrawer", &HvLeftDrawerController::OnClickLeftDrawer);
}

void HvLeftDrawerController::OnCreated() {
    LftStatus = LeftDrawerStatus::CLOSE;
    // Read before any slide moves the panel, since each closing slide returns to this x.
    if (leftTrayPanel) fromInitialPosX = leftTrayPanel->Place().position.x;
    if (goBackGround) goBackGround->SetActive(false);
}

float HvLeftDrawerController::OpenPosition(float closedX, float itemWidth, float totalSlots, int items, int spacing,
                                           float offset) {
    // Two items of width 100 with spacing 12, closed at 0 and no offset, open to 200 + 12 = 212.
    // The width's sign is ignored.
    return closedX + std::abs(itemWidth) * std::min(totalSlots, static_cast<float>(items)) +
           static_cast<float>(spacing * (items - 1)) - offset;
}

void HvLeftDrawerController::OnClickLeftDrawer() {
    LftStatus = LftStatus == LeftDrawerStatus::CLOSE ? LeftDrawerStatus::OPEN : LeftDrawerStatus::CLOSE;
    SetLeftTrayPosition();
}

void HvLeftDrawerController::SetLeftTrayPosition() {
    // Requiring an item also keeps OpenPosition's items - 1 from going negative.
    if (!_LeftDrawerHandler || !leftTrayPanel || _LeftDrawerHandler->TotalItems() < 1) return;
    const bool open = LftStatus == LeftDrawerStatus::OPEN;
    if (imgArrow) imgArrow->SetText(open ? arrowOpen : arrowClosed);
    if (goBackGround) goBackGround->SetActive(open);
    if (leftTrayBlocker) leftTrayBlocker->SetActive(!open);
    const int items = _LeftDrawerHandler->TotalItems();
    const float to =
        open ? OpenPosition(fromInitialPosX, _LeftDrawerHandler->ItemWidth, totalSlotsCount, items, spacing, offset)
             : fromInitialPosX;
    // Two running slides would both write the panel's x. The new one starts from wherever the old
    // one left the panel, so a click halfway turns it round without a jump.
    StopTasks("Slide");
    Start(Slide(to), "Slide");
}

Task HvLeftDrawerController::Slide(float toX) {
    const float fromX = leftTrayPanel->Place().position.x;
    for (float t = 0; t < kSlideSeconds;) {
        co_await NextFrame();
        t += Engine::Get().GetClock().Delta();
        // The panel may have gone while the task waited, so it is checked after every resume.
        if (!leftTrayPanel) co_return;
        // Capped so that a long last frame ends on toX and not past it.
        const float k = std::min(1.f, t / kSlideSeconds);
        // Fast at first, then slowing: half the time covers 0.75 of the way.
        const float eased = 1 - (1 - k) * (1 - k);
        // Read afresh each frame, so that only x is overwritten and a y set elsewhere survives.
        Vec2 position = leftTrayPanel->Place().position;
        position.x = fromX + (toX - fromX) * eased;
        leftTrayPanel->SetPosition(position);
    }
}

HV_COMPONENT(HvLeftDrawerController);

} // namespace hv
