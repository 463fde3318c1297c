/*
 * Opens and closes the instructions: one component adds a new pop-up from the _HowToPlay template
 * of BRIXPopupConfig, the other destroys the object it sits on.
 */
#include "showgame/lobby/BRIXHowToPlay.h"
#include "engine/Object.h"
#include "showgame/lobby/BRIXPopupConfig.h"

namespace hv {

HV_COMPONENT(BRIXHowToPlayItemHandler);
HV_COMPONENT(BRIXHowToPlayPopupHandler);

void BRIXHowToPlayItemHandler::Describe(Class<BRIXHowToPlayItemHandler>& c) {
    c.Method("OnclickFullInstruction", &BRIXHowToPlayItemHandler::OnclickFullInstruction);
}

// Open's result is dropped, so without a table, template or scene a press adds nothing.
void BRIXHowToPlayItemHandler::OnclickFullInstruction() { BRIXPopupConfig::Open(&BRIXPopupConfig::_HowToPlay); }

void BRIXHowToPlayPopupHandler::Describe(Class<BRIXHowToPlayPopupHandler>& c) {
    c.Method("OnClickClose", &BRIXHowToPlayPopupHandler::OnClickClose);
}

void BRIXHowToPlayPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
