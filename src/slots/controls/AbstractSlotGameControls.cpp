/*
 * Turns picker choices, clicks, swipes and holds into calls of two delegates, one for spins and
 * one for payline previews. The pickers' callbacks copy the chosen texts into mBetAmount and
 * mPayline, from which the total bet is worked out, while BetAmount and Payline ask the pickers
 * themselves. The controller must set both delegates and fill the pickers, and it switches the bar
 * between its ready and spinning states. Stopping has a switch of its own, mStopEnabled, so a
 * visible stop button may still refuse input. Widgets are checked before use, so a bar may lack
 * some of them.
 */
#include "slots/controls/AbstractSlotGameControls.h"

#include "base/NumberFormat.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "slots/controls/SlotValuePicker.h"
#include "slots/machine/SlotNeighbours.h"
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace hv {

namespace {

constexpr const char* kAutoSpinsLeftKey = "SLOT_AUTO_SPINS_LEFT";

// Reads the leading digits: "25" gives 25. Text without any, or a number too large for int, leaves
// 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

} // namespace

// Offers fields and handlers by name, so a name changed here must change wherever it is used.
void AbstractSlotGameControls::Describe(Class<AbstractSlotGameControls>& c) {
    c.Field("betAmounts", &AbstractSlotGameControls::betAmounts);
    c.Field("payLines", &AbstractSlotGameControls::payLines);
    c.Field("lblTotalBetAmt", &AbstractSlotGameControls::lblTotalBetAmt);
    c.Field("lblWinAmt", &AbstractSlotGameControls::lblWinAmt);
    c.Field("btnSpin", &AbstractSlotGameControls::btnSpin);
    c.Field("btnStop", &AbstractSlotGameControls::btnStop);
    c.Field("btnBetMax", &AbstractSlotGameControls::btnBetMax);
    c.Field("swipeControl", &AbstractSlotGameControls::swipeControl);
    c.Field("swipeStop", &AbstractSlotGameControls::swipeStop);
    c.Field("homeBtn", &AbstractSlotGameControls::homeBtn);
    c.Field("settingsBtn", &AbstractSlotGameControls::settingsBtn);
    c.Field("buyChipBtn", &AbstractSlotGameControls::buyChipBtn);
    c.Field("lblSpinCount", &AbstractSlotGameControls::lblSpinCount);
    c.Field("lblAutoSpins", &AbstractSlotGameControls::lblAutoSpins);
    c.Field("spinSound", &AbstractSlotGameControls::spinSound);
    c.Field("swipeSound", &AbstractSlotGameControls::swipeSound);
    c.Field("stopSound", &AbstractSlotGameControls::stopSound);
    c.Field("betmaxSound", &AbstractSlotGameControls::betmaxSound);
    c.Method("OnClickSpin", &AbstractSlotGameControls::OnClickSpin);
    c.Method("OnClickStop", &AbstractSlotGameControls::OnClickStop);
    c.Method("OnTapStop", &AbstractSlotGameControls::OnTapStop);
    c.Method("OnSlotSwipe", &AbstractSlotGameControls::OnSlotSwipe);
    c.Method("OnClickBetMax", &AbstractSlotGameControls::OnClickBetMax);
    c.Method("OnPress", &AbstractSlotGameControls::OnPress);
    c.Method("OnRelease", &AbstractSlotGameControls::OnRelease);
    c.Method("BetAmountSelected", &AbstractSlotGameControls::BetAmountSelected);
    c.Method("PaylineSelected", &AbstractSlotGameControls::PaylineSelected);
    c.Method("AutoSpinSelected", &AbstractSlotGameControls::AutoSpinSelected);
}
HV_COMPONENT(SlotGameControls);

void AbstractSlotGameControls::Fill(const Ref<SlotValuePicker>& picker, const std::vector<std::string>& values,
                                    Callback<> selected) {
    if (!picker) return;
    // Set before the items go in, so that a selection made during filling would already reach this
    // bar.
    picker->SetSelectionCallback(std::move(selected));
    picker->Clear();
    // Items are numbered from 1: three values get 1, 2 and 3.
    for (size_t i = 0; i < values.size(); ++i)
        picker->AddItem(static_cast<int>(i) + 1, values[i]);
    picker->Refresh();
}

void AbstractSlotGameControls::FillBetAmounts(const std::vector<std::string>& values) {
    Fill(betAmounts, values, Callback<>::Bind(this, &AbstractSlotGameControls::BetAmountSelected));
}

void AbstractSlotGameControls::FillPaylines(const std::vector<std::string>& values) {
    Fill(payLines, values, Callback<>::Bind(this, &AbstractSlotGameControls::PaylineSelected));
}

void AbstractSlotGameControls::BetAmountSelected() {
    // Without a selected item the previous text stays, and with it the previous total.
    if (auto* item = betAmounts ? betAmounts->Selected() : nullptr) mBetAmount = item->name;
    UpdateTotalBet();
}

void AbstractSlotGameControls::PaylineSelected() {
    if (auto* item = payLines ? payLines->Selected() : nullptr) mPayline = item->name;
    UpdateTotalBet();
    // The preview is asked for at every call, with 0 if no line count has been chosen yet.
    mShowPaylineDelegate(WholeNumber(mPayline));
}

void AbstractSlotGameControls::UpdateTotalBet() {
    // Until both values are known the label keeps its text. After that, 25 lines at 100 show
    // "2,500".
    if (mBetAmount.empty() || mPayline.empty() || !lblTotalBetAmt) return;
    // Grouped as the balance is; the product is taken in 64 bits so that two large 32-bit values cannot wrap.
    lblTotalBetAmt->SetText(FormatGrouped(static_cast<int64_t>(WholeNumber(mPayline)) * WholeNumber(mBetAmount)));
}

std::string AbstractSlotGameControls::BetAmount() const {
    auto* item = betAmounts ? betAmounts->Selected() : nullptr;
    return item ? item->name : std::string();
}

std::string AbstractSlotGameControls::Payline() const {
    auto* item = payLines ? payLines->Selected() : nullptr;
    return item ? item->name : std::string();
}

// Works in decimals from the stored texts, so 20 lines at "0.25" give 5. A text that does not
// parse gives 0, as an unset one does.
Decimal AbstractSlotGameControls::TotalBetAmt() const {
    if (mBetAmount.empty() || mPayline.empty()) return Decimal();
    auto lines = Decimal::Parse(mPayline);
    auto bet = Decimal::Parse(mBetAmount);
    return lines && bet ? *lines * *bet : Decimal();
}

void AbstractSlotGameControls::WinAmount(const Decimal& amount) {
    // Exact: a whole win is grouped as the balance is ("250,000"); a fraction keeps its places ("12.5").
    if (!lblWinAmt) return;
    // The scale is tested on the normalised amount, so that a whole win written as 250.00 still
    // takes the grouped form.
    const Decimal exact = amount.Normalized();
    lblWinAmt->SetText(exact.Scale() == 0 ? FormatGrouped(exact) : exact.ToString());
}

// True is the ready state: spin shown, stop hidden, pickers and buttons usable. False is the
// reverse. EnableSpin sets the same spin button, so the later call wins.
void AbstractSlotGameControls::EnableSlotControls(bool value) {
    LogInfo("Slots", "EnableSlotControls : {}", value);
    if (btnStop) btnStop->Obj().SetActive(!value);
    if (btnSpin) btnSpin->SetActive(value);
    if (betAmounts) betAmounts->SetInteractable(value);
    if (payLines) payLines->SetInteractable(value);
    for (auto* button : {&btnBetMax, &homeBtn, &settingsBtn, &buyChipBtn})
        SetInteractable(*button, value);
    if (swipeControl) swipeControl->SetActive(value);
    if (swipeStop) swipeStop->SetActive(!value);
}

void AbstractSlotGameControls::EnableStopSpin(bool value) {
    LogInfo("Slots", "EnableStopSpin : {}", value);
    // Kept beside the button's own state because a tap on the swipe area does not pass through the
    // button.
    mStopEnabled = value;
    SetInteractable(btnStop, value);
}

// At 0 or below the label is hidden and its old text left alone.
void AbstractSlotGameControls::AutoSpinsLeft(int count) {
    if (!lblAutoSpins) return;
    lblAutoSpins->Obj().SetActive(count > 0);
    if (count > 0) lblAutoSpins->SetText(Engine::Get().GetTexts().Format(kAutoSpinsLeftKey, {std::to_string(count)}));
}

void AbstractSlotGameControls::EnableSpin(bool value) {
    LogInfo("Slots", "EnableSpin : {}", value);
    if (btnSpin) btnSpin->SetActive(value);
}

void AbstractSlotGameControls::SpinCount(int value) {
    // A negative count becomes 0, which also hides the spin button; any count above 0 shows it.
    mSpinCount = std::max(0, value);
    if (lblSpinCount) lblSpinCount->SetText(std::to_string(mSpinCount));
    EnableSpin(mSpinCount > 0);
}

void AbstractSlotGameControls::OnClickSpin() {
    SlotNeighbours::Get().PlaySound(spinSound, false);
    // Clears the last win before the request, so that anything the delegate displays is not
    // overwritten by this 0.
    WinAmount(0);
    mSpinDelegate(true, 1);
}

void AbstractSlotGameControls::OnClickStop() {
    if (!mStopEnabled) return;
    SlotNeighbours::Get().PlaySound(stopSound, false);
    // Switched off before the delegate runs: a second press cannot send another stop, and the
    // delegate may enable stopping again without being overruled.
    EnableStopSpin(false);
    mSpinDelegate(false, 0);
}

void AbstractSlotGameControls::OnTapStop() {
    if (mStopEnabled) OnClickStop();
}

// The limit itself does not count: a drag of 15 units is ignored, one of 15.5 spins.
void AbstractSlotGameControls::OnSlotSwipe(float dragged) {
    if (dragged > kSwipeUnits) OnClickSpin();
}

void AbstractSlotGameControls::OnClickBetMax() {
    SlotNeighbours::Get().PlaySound(betmaxSound, false);
    // The pickers move before the request because the delegate receives only a count; the
    // controller has to ask the bar for the bet.
    if (betAmounts) betAmounts->SetLastItem();
    if (payLines) payLines->SetLastItem();
    mSpinDelegate(true, 1);
}

// This clock only feeds the logged press times; the length of a hold is measured by the HoldToSpin
// task.
void AbstractSlotGameControls::OnFrame() { timeCurrent += Engine::Get().GetClock().FixedDelta(); }

void AbstractSlotGameControls::OnPress() {
    timeAtButtonDown = timeCurrent;
    LogInfo("Slots", "Time button pressed {}", timeAtButtonDown);
    // A second press before the release would otherwise leave two holds running, each asking for
    // 50 spins.
    StopTask(mHold);
    mHold = Start(HoldToSpin(), "holdToSpin");
}

void AbstractSlotGameControls::OnRelease() {
    timeAtButtonUp = timeCurrent;
    timeButtonHeld = timeAtButtonUp - timeAtButtonDown;
    LogInfo("Slots", "Time button released {}; TimeButtonHeld = {}", timeAtButtonUp, timeButtonHeld);
    // A running hold means a short press: released after 0.5 seconds it gives one spin. After 2
    // seconds the task has ended and the release adds nothing. A second release without a new
    // press also ends here.
    if (!mHold.IsRunning()) return; // the automatic spins have been asked for
    // Stopped first, or the 50 automatic spins would follow the single one.
    StopTask(mHold);
    OnClickSpin();
}

// Stopping this task during the wait is what cancels the automatic spins.
Task AbstractSlotGameControls::HoldToSpin() {
    co_await Seconds(kHoldSeconds);
    AutoSpinSelected(kHoldSpinCount);
}

void AbstractSlotGameControls::AutoSpinSelected(int count) { mSpinDelegate(true, count); }

} // namespace hv
