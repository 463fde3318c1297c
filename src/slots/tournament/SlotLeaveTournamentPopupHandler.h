#pragma once
// Asks a player who leaves a game during its tournament whether to keep playing: the time left in words and as a
// countdown, and the tournament's name. Leaving goes to the lobby (after the button's click animation, when it has
// one).
#include "app/core/AssetParser.h"

namespace hv {

class CountDownTimer;
class Label;

class SlotLeaveTournamentPopupHandler final : public AssetParser {
public:
    static constexpr double kClickAnimationSeconds = 1;
    static void Describe(Class<SlotLeaveTournamentPopupHandler>& c);

    Ref<Label> lblLeaveTournamentTxt;
    Ref<CountDownTimer> lblTimerOnly;
    Ref<Label> tournamentName;
    Ref<Label> tournamentNameMsg;
    double seconds = 0;
    bool isClickAnimAdded = false;

    /// Data: [seconds left (double), tournament name (text)].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickKeepPlaying();
    void OnClickClose();
    void OnTimerEnd();
    void PopupTurnedOff() override { DeInit(); }

    /// "ONLY 5 MINUTES 30 SECONDS LEFT", each word localised.
    static std::string LeaveText(double seconds);

private:
    Task LeaveAfterAnimation();
};

} // namespace hv
