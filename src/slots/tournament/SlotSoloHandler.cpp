/*
 * Remembers which game is on screen and, on a click, reopens it in classic mode, then updates the
 * meter if there is one.
 */
#include "slots/tournament/SlotSoloHandler.h"

#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/CharmsMeterHandler.h"
#include "slots/web/WebGameRequestData.h"

namespace hv {

void SlotSoloHandler::Describe(Class<SlotSoloHandler>& c) {
    c.Field("_charmsMeter", &SlotSoloHandler::_charmsMeter);
    c.Method("OnClickSolo", &SlotSoloHandler::OnClickSolo);
}
HV_COMPONENT(SlotSoloHandler);

void SlotSoloHandler::SetGame(const std::shared_ptr<SlotGameResponse>& sgRes) {
    // Without a response the ids of the last game stay, and a click would reopen that one.
    if (!sgRes) return;
    mGameId = sgRes->gameId;
    mProvider = sgRes->provider;
}

void SlotSoloHandler::OnClickSolo() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Classic});
    if (_charmsMeter) _charmsMeter->UpdateMeter();
}

} // namespace hv
