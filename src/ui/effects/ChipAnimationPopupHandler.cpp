/*
 * Shows its object, then leaves the closing to a timed task that PlayAnim starts.
 */
#include "ui/effects/ChipAnimationPopupHandler.h"

namespace hv {

void ChipAnimationPopupHandler::Describe(Class<ChipAnimationPopupHandler>& c) {
    c.Method("PlayAnim", &ChipAnimationPopupHandler::PlayAnim);
}
HV_COMPONENT(ChipAnimationPopupHandler);

void ChipAnimationPopupHandler::PlayAnim() {
    Obj().SetActive(true);
    Start(CloseLater(), "close");
}

Task ChipAnimationPopupHandler::CloseLater() {
    co_await Seconds(kCloseSeconds);
    // The listener is called before the object is hidden and destroyed, so the pop-up is still
    // there during the call.
    if (animationListner) animationListner();
    Obj().SetActive(false);
    Destroy(Owner());
}

} // namespace hv
