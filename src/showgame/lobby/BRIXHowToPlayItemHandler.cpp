/*
 * Turns a press of the page's button into a new pop-up made by BRIXPopupConfig::Open, which reads
 * the _HowToPlay template.
 */
#include "showgame/lobby/BRIXHowToPlayItemHandler.h"
#include "showgame/lobby/BRIXPopupConfig.h"

namespace hv {

HV_COMPONENT(BRIXHowToPlayItemHandler);

void BRIXHowToPlayItemHandler::Describe(Class<BRIXHowToPlayItemHandler>& c) {
    c.Method("OnclickFullInstruction", &BRIXHowToPlayItemHandler::OnclickFullInstruction);
}

void BRIXHowToPlayItemHandler::OnclickFullInstruction() { BRIXPopupConfig::Open(&BRIXPopupConfig::_HowToPlay); }

} // namespace hv
