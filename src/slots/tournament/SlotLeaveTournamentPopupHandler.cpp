/*
 * Fills the leave prompt and acts on the answer. SetAsset takes the seconds left and the name,
 * writes the sentence once and starts a countdown beside it; the buttons then either close the
 * popup or go to the lobby. The sentence isn't rewritten as time passes, so only the countdown
 * label follows the clock.
 */
#include "slots/tournament/SlotLeaveTournamentPopupHandler.h"

#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "slots/machine/SlotNeighbours.h"
#include "ui/timers/CountDownTimer.h"
#include <cmath>

namespace hv {

namespace {
constexpr int kSecondsPerMinute = 60;
} // namespace

void SlotLeaveTournamentPopupHandler::Describe(Class<SlotLeaveTournamentPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblLeaveTournamentTxt", &SlotLeaveTournamentPopupHandler::lblLeaveTournamentTxt);
    c.Field("lblTimerOnly", &SlotLeaveTournamentPopupHandler::lblTimerOnly);
    c.Field("tournamentName", &SlotLeaveTournamentPopupHandler::tournamentName);
    c.Field("tournamentNameMsg", &SlotLeaveTournamentPopupHandler::tournamentNameMsg);
    c.Field("isClickAnimAdded", &SlotLeaveTournamentPopupHandler::isClickAnimAdded);
    c.Method("OnClickKeepPlaying", &SlotLeaveTournamentPopupHandler::OnClickKeepPlaying);
    c.Method("OnClickClose", &SlotLeaveTournamentPopupHandler::OnClickClose);
}
HV_COMPONENT(SlotLeaveTournamentPopupHandler);

// Negative input counts as 0 and fractions are cut, so 330.9 becomes 330, which gives 5 minutes
// and 30 seconds. A part that is zero is dropped: 120 names only the minutes. Each part brings its
// own leading space, so a dropped one leaves no double blank.
std::string SlotLeaveTournamentPopupHandler::LeaveText(double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(std::max(0.0, seconds)));
    const int64_t minutes = whole / kSecondsPerMinute;
    const int64_t rest = whole % kSecondsPerMinute;
    std::string time;
    if (minutes > 0) time += " " + std::to_string(minutes) + " " + Text("MINUTES");
    if (rest > 0) time += " " + std::to_string(rest) + " " + Text("SECONDS");
    return Text("ONLY") + time + " " + Text("LEFT");
}

void SlotLeaveTournamentPopupHandler::SetAsset(Value, const Args& dataList) {
    if (dataList.Empty()) return;
    seconds = dataList.At<double>(0).value_or(0);
    if (lblLeaveTournamentTxt) lblLeaveTournamentTxt->SetText(LeaveText(seconds));
    if (lblTimerOnly)
        lblTimerOnly->SetTimer(
            seconds, CountDownTimer::CountDownTimeExpired::Bind(this, &SlotLeaveTournamentPopupHandler::OnTimerEnd),
            true);
    // A missing or empty name returns here, and both name labels keep the text they had.
    auto name = dataList.At<std::string>(1);
    if (!name || name->empty()) return;
    for (auto& label : {tournamentName, tournamentNameMsg})
        if (label) label->SetText(*name + " TOURNAMENT");
}

// The end of the countdown doesn't close the popup; the player still has to choose.
void SlotLeaveTournamentPopupHandler::OnTimerEnd() { seconds = 0; }

void SlotLeaveTournamentPopupHandler::OnClickKeepPlaying() { DeInit(); }

void SlotLeaveTournamentPopupHandler::OnClickClose() {
    if (isClickAnimAdded) {
        // The wait runs as a task, so the click handler returns at once and the animation can
        // play.
        Start(LeaveAfterAnimation(), "leave");
        return;
    }
    SlotNeighbours::Get().LeaveToLobby();
}

Task SlotLeaveTournamentPopupHandler::LeaveAfterAnimation() {
    co_await Seconds(kClickAnimationSeconds);
    SlotNeighbours::Get().LeaveToLobby();
}

} // namespace hv
