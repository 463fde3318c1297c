/*
 * Closes the instructions by destroying the object that owns this component, rather than the
 * component alone.
 */
#include "showgame/lobby/BRIXHowToPlayPopupHandler.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(BRIXHowToPlayPopupHandler);

void BRIXHowToPlayPopupHandler::Describe(Class<BRIXHowToPlayPopupHandler>& c) {
    c.Method("OnClickClose", &BRIXHowToPlayPopupHandler::OnClickClose);
}

void BRIXHowToPlayPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
