#pragma once
// The control bar under a reel machine: pickers for the bet value and the number of lines, the total-bet and win
// labels, spin and stop, bet max, swipe to spin, a two-finger tap to stop, and hold to spin for 50 automatic spins.
// It owns no game logic: it turns input into spin requests and payline previews, and offers the controller the
// selection, the total bet, the win display and the enabling of its parts.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "slots/controls/ISlotGameControls.h"
#include <string>

namespace hv {

class Button;
class Label;
class SlotValuePicker;

class AbstractSlotGameControls : public Component, public ISlotGameControls {
public:
    static void Describe(Class<AbstractSlotGameControls>& c);
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr int kHoldSpinCount = 50;
    static constexpr float kSwipeUnits = 15.0f;

    void FillBetAmounts(const std::vector<std::string>& betAmounts) override;
    void FillPaylines(const std::vector<std::string>& paylines) override;
    std::string BetAmount() const override;
    std::string Payline() const override;
    void WinAmount(const Decimal& amount) override;
    void EnableSlotControls(bool value) override;
    void EnableStopSpin(bool value) override;
    void AutoSpinsLeft(int count) override;
    Decimal TotalBetAmt() const override;
    void SpinRequest(SpinRequestDelegate delegate) override { mSpinDelegate = std::move(delegate); }
    void SetPaylinesDelegate(ShowPaylineDelegate delegate) override { mShowPaylineDelegate = std::move(delegate); }
    void EnableSpin(bool value);
    int SpinCount() const { return mSpinCount; }
    void SpinCount(int value);

    void OnClickSpin();
    void OnClickStop();
    void OnTapStop();
    void OnSlotSwipe(float dragged);
    void OnClickBetMax();
    void OnPress();
    void OnRelease();
    void BetAmountSelected();
    void PaylineSelected();
    void AutoSpinSelected(int count);

    void OnFrame() override;

    // GameControls.
    Ref<SlotValuePicker> betAmounts;
    Ref<SlotValuePicker> payLines;
    Ref<Label> lblTotalBetAmt;
    Ref<Label> lblWinAmt;
    Ref<Object> btnSpin;
    Ref<Button> btnStop;
    Ref<Button> btnBetMax;
    Ref<Object> swipeControl;
    Ref<Object> swipeStop;
    Ref<Button> homeBtn;
    Ref<Button> settingsBtn;
    Ref<Button> buyChipBtn;
    Ref<Label> lblSpinCount;
    /// Shows the spins left of an automatic series where the spin button is; hidden while none runs.
    Ref<Label> lblAutoSpins;
    std::string spinSound;
    std::string swipeSound; // not played
    std::string stopSound;
    std::string betmaxSound;

protected:
    float timeCurrent = 2.0f;
    float timeAtButtonDown = 0;
    float timeAtButtonUp = 0;
    float timeButtonHeld = 0;
    std::string mBetAmount;
    std::string mPayline;
    ShowPaylineDelegate mShowPaylineDelegate;
    SpinRequestDelegate mSpinDelegate;
    int mSpinCount = 0;

private:
    Task HoldToSpin();
    void UpdateTotalBet();
    static void Fill(const Ref<SlotValuePicker>& picker, const std::vector<std::string>& values, Callback<> selected);
    TaskHandle mHold;
    bool mStopEnabled = false;
};

/// The control bar of the native machines: shows a win of 0 when it first appears.
class SlotGameControls final : public AbstractSlotGameControls {
public:
    static void Describe(Class<SlotGameControls>& c) { c.Extends<AbstractSlotGameControls>(); }
    void OnFirstFrame() override { WinAmount(0); }
};

} // namespace hv
