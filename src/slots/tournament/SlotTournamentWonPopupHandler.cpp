/*
 * Plays the pop-up's sound on its first frame and takes the balance after the prize from the
 * notification's JSON. The newer of that figure and the client's own is set as the ChipBalance
 * message.
 */
#include "slots/tournament/SlotTournamentWonPopupHandler.h"

#include "slots/machine/SlotNeighbours.h"
#include "slots/tournament/TournamentBalance.h"

namespace hv {

void SlotTournamentWonPopupHandler::Describe(Class<SlotTournamentWonPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("_PopupLaunchBackgroundMusic", &SlotTournamentWonPopupHandler::_PopupLaunchBackgroundMusic);
}
HV_COMPONENT(SlotTournamentWonPopupHandler);

void SlotTournamentWonPopupHandler::OnFirstFrame() {
    SlotNeighbours::Get().PlaySound(_PopupLaunchBackgroundMusic, false);
}

void SlotTournamentWonPopupHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (!data) return;
    // The tournament's end data: the balance after the prize.
    const std::string balance = TournamentBalance::Newest((*data)["balance"].Text(), mNotification->ReceivedTime);
    // Of returns null for an empty balance, and then no message is set.
    if (auto wallet = TournamentBalance::Of(balance)) SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(wallet));
}

} // namespace hv
