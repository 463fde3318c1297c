/*
 * Builds the wheel's wedges from the server's texts, spins them to the server's stop and shows the
 * amount won. SetAsset must come before a spin, since the spin uses the wedge count, stop index
 * and amount it stores. The spin button, fast-forward button and wheel tap all lead to
 * SpinCasinoWheel, which starts the delayed spin and the button's return. The rotation effect
 * reports back to UIWheelRotationStateChange, which reveals the win before the stop and passes the
 * end on to the base class.
 */
#include "bonus/wheel/HVWheelCasino.h"
#include "bonus/BonusSounds.h"
#include "bonus/wheel/HVDailyBonusWheelListItemHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "ui/tweens/UILabelIncrementEffects.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr double kButtonBackSeconds = 0.5;
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void HVWheelCasino::Describe(Class<HVWheelCasino>& c) {
    c.Extends<AbstractCasinoWheel>();
    c.Field("wedgeTemplate", &HVWheelCasino::wedgeTemplate);
    c.Field("wheelBase", &HVWheelCasino::wheelBase);
    c.Field("mWheelRotationEffect", &HVWheelCasino::mWheelRotationEffect);
    c.Field("_finalLockSound", &HVWheelCasino::_finalLockSound);
    c.Field("buttonDownClip", &HVWheelCasino::buttonDownClip);
    c.Field("spinBtnSound", &HVWheelCasino::spinBtnSound);
    c.Field("itemCount", &HVWheelCasino::itemCount);
    c.Field("WheelStopPlayWaitSec", &HVWheelCasino::WheelStopPlayWaitSec);
    c.Field("WheelStartDelay", &HVWheelCasino::WheelStartDelay);
    c.Field("spinButton", &HVWheelCasino::spinButton);
    c.Field("fastForwardBtn", &HVWheelCasino::fastForwardBtn);
    c.Field("hideFFBtnOnSpinStop", &HVWheelCasino::hideFFBtnOnSpinStop);
    c.Field("lightAnimation", &HVWheelCasino::lightAnimation);
    c.Field("lightDelay", &HVWheelCasino::lightDelay);
    c.Field("lightDuration", &HVWheelCasino::lightDuration);
    c.Field("isParallelAnimation", &HVWheelCasino::isParallelAnimation);
    c.Field("rotateStartAngle", &HVWheelCasino::rotateStartAngle);
    c.Field("rotateEndAngle", &HVWheelCasino::rotateEndAngle);
    c.Field("wedgeColors", &HVWheelCasino::wedgeColors);
    c.Field("_SpinButtonActiveSprite", &HVWheelCasino::_SpinButtonActiveSprite);
    c.Field("_SpinButtonInActiveSprite", &HVWheelCasino::_SpinButtonInActiveSprite);
    c.Field("_WinPanel", &HVWheelCasino::_WinPanel);
    c.Field("SpinWinAmountLabel", &HVWheelCasino::SpinWinAmountLabel);
    c.Method("OnSpinButtonClick", &HVWheelCasino::OnSpinButtonClick);
    c.Method("OnClickFastForward", &HVWheelCasino::OnClickFastForward);
    c.Method("OnWheelTap", &HVWheelCasino::OnWheelTap);
}

void HVWheelCasino::OnCreated() {
    // Bound at creation so that the callback is in place before any spin. Without it the wheel
    // would turn but the win panel, Stopped and Collect would not follow.
    if (mWheelRotationEffect)
        mWheelRotationEffect->mDelegate =
            Callback<HVUIWheelRotationEffect::RotateStatus>::Bind(this, &HVWheelCasino::UIWheelRotationStateChange);
}

void HVWheelCasino::OnFirstFrame() {
    SetSpinButtonState(true);
    // With isParallelAnimation set, the chase is not started here.
    if (!isParallelAnimation) Start(LightChase(), "WheelLights");
}

// Removes the wedges of an earlier result, so that filling the wheel again does not stack new
// slices on old ones. The count goes back to 0 with them.
void HVWheelCasino::ClearWedges() {
    for (auto& wedge : mWedges)
        if (wedge) DestroyNow(wedge);
    mWedges.clear();
    builtWedges = 0;
}

void HVWheelCasino::SetAsset(Value, const Args& dataList) {
    auto result = dataList.FirstAs<SlotGameSpinResponse>();
    if (!result) return;
    // Every level down to the texts may be missing. Each is tested before the next is read, and a
    // result that fails leaves the present wedges in place.
    const auto* reels = result->Reels();
    if (!reels || reels->empty() || !reels->front() || !reels->front()->reelsymbolStrings ||
        reels->front()->reelsymbolStrings->empty())
        return;
    const auto& texts = *reels->front()->reelsymbolStrings;
    // One wedge for each text the server sent: a wheel of another size than the art's would show another prize.
    const int n = static_cast<int>(texts.size());
    // The rotation effect refuses fewer than two wedges, and the art has room for itemCount. This
    // test comes before ClearWedges, so a refused result does not empty the wheel.
    if (n < 2 || n > itemCount) {
        LogError("Bonus", "Wheel symbol count and server symbol count mismatching: {} texts for at most {} wedges", n,
                 itemCount);
        return;
    }
    ClearWedges();
    midIndex = reels->front()->middleIndex;
    if (midIndex < 0 || midIndex >= n) {
        LogWarning("Bonus", "the wheel's stop {} is outside its {} wedges: it stops on the first", midIndex, n);
        midIndex = 0;
    }
    const float a = 360.f / static_cast<float>(n);
    // A wedge's rotation is the edge where its slice begins, so half a wedge is taken off to put
    // wedge 0's middle on rotateStartAngle. With 8 wedges from -180, a is 45 and the edges run
    // -202.5, -157.5 and so on to 112.5.
    float b = rotateStartAngle - a / 2;
    // The angle limit stops at the end of the art's arc: in a full circle of 8 it is 157.5, just
    // where a ninth wedge would begin. The count limit also holds if rounding in the repeated
    // addition leaves b slightly below that.
    for (int j = 0; j < n && b < rotateEndAngle - a / 2; ++j, b += a) {
        Ref<Object> wedge = Engine::Get().GetAssets().Instantiate(wedgeTemplate, wheelBase);
        if (!wedge) continue;
        wedge->SetRotation(b);
        // Colours repeat when there are fewer than wedges: with 3 colours, wedge 4 takes colour 1.
        // An empty list keeps the template's own colour.
        if (!wedgeColors.empty())
            if (auto slice = wedge->GetInChildren<Image>(true))
                slice->SetColor(wedgeColors[static_cast<size_t>(j) % wedgeColors.size()]);
        // The item tells its values apart by type, so the share of the circle goes in as a float
        // and the label as a string.
        if (auto item = wedge->Get<HVDailyBonusWheelListItemHandler>())
            item->SetAsset(Value(Ref<Component>(this)), Args{Value(a / 360.f), Value(texts[static_cast<size_t>(j)])});
        mWedges.push_back(wedge);
        ++builtWedges;
    }
    spinWinAmount = result->totWinAmt;
    // The thousands separators are taken out before the amount goes to the counting label:
    // "1,250,000" becomes "1250000".
    std::erase(spinWinAmount, ',');
}

// Blocks further presses and swaps the sprites together, so the button looks the way it behaves.
void HVWheelCasino::MakeSpinButtonInactive() {
    if (spinButton) spinButton->SetInteractable(false);
    SetSpinButtonState(false);
}

void HVWheelCasino::OnSpinButtonClick() {
    MakeSpinButtonInactive();
    PlayBonusSound(spinBtnSound);
    // Cleared here and in the effect, so that the spin button asks for a spin of normal length.
    isAutoSpin = false;
    if (mWheelRotationEffect) mWheelRotationEffect->SetAutoSpin(false);
    SpinCasinoWheel();
}

void HVWheelCasino::OnClickFastForward() {
    if (fastForwardBtn) fastForwardBtn->SetInteractable(false);
    MakeSpinButtonInactive();
    // Set before the spin starts, because the effect reads its flag in StartSpin to choose the
    // short duration.
    isAutoSpin = true;
    if (mWheelRotationEffect) mWheelRotationEffect->SetAutoSpin(true);
    SpinCasinoWheel();
}

void HVWheelCasino::OnWheelTap() {
    // A tap on the wheel after the spin has begun changes nothing.
    if (mWheelRotationEffect && mWheelRotationEffect->SpinState() != HVUIWheelRotationEffect::RotateStatus::Stopped)
        return;
    // The state leaves Idle when the rotation has stopped, so a tap after the result has been
    // shown does not spin again.
    if (state != CasinoWheelStatus::Idle) return;
    MakeSpinButtonInactive();
    SpinCasinoWheel();
}

// Two tasks run side by side, so the button's return does not wait for the wheel.
void HVWheelCasino::SpinCasinoWheel() {
    Start(Spin(), "WheelSpin");
    Start(SpinButtonBack(), "WheelButton");
}

Task HVWheelCasino::Spin() {
    co_await Seconds(WheelStartDelay);
    // The zeros keep the turns, duration and before-stop time set on the effect. The count is that
    // of the wedges built, which gives the angle per wedge.
    if (mWheelRotationEffect) mWheelRotationEffect->StartSpin(builtWedges, midIndex, 0, 0, 0);
    co_await Seconds(WheelStopPlayWaitSec);
}

Task HVWheelCasino::SpinButtonBack() {
    co_await Seconds(kButtonBackSeconds);
    // The slide back needs both a button and a position tween on its object; the clip is played
    // either way.
    if (spinButton)
        if (auto tween = spinButton->Owner()->Get<TweenPosition>()) tween->PlayReverse();
    PlayBonusSound(buttonDownClip);
}

void HVWheelCasino::SetSpinButtonState(bool isActive) {
    SetShown(_SpinButtonActiveSprite, isActive);
    SetShown(_SpinButtonInActiveSprite, !isActive);
}

// Runs on each status of the wedge wheel. BeforeStop arrives while the wheel is still turning,
// which gives the amount time to roll up before the listener hears Collect.
void HVWheelCasino::UIWheelRotationStateChange(HVUIWheelRotationEffect::RotateStatus status) {
    using RotateStatus = HVUIWheelRotationEffect::RotateStatus;
    switch (status) {
    case RotateStatus::BeforeStop:
        PlayBonusSound(_finalLockSound);
        if (fastForwardBtn) fastForwardBtn->SetInteractable(false);
        // This flag governs the win panel as well: when it is off, the button stays visible and
        // neither the panel nor the amount is touched.
        if (!hideFFBtnOnSpinStop) return;
        if (fastForwardBtn) fastForwardBtn->Owner()->SetActive(false);
        if (!_WinPanel) return;
        _WinPanel->SetActive(true);
        if (SpinWinAmountLabel) {
            // Puts the label at 0 first, so that the text amount given next counts up from there
            // and not from an earlier win.
            SpinWinAmountLabel->SetValue(0.0);
            SpinWinAmountLabel->SetValue(spinWinAmount, nullptr);
        }
        return;
    case RotateStatus::Stopped:
        // The base class tells Stopped and then Collect, so the wheel's state is Collect when this
        // returns.
        RotationStopped();
        return;
    case RotateStatus::Spining:
        return;
    }
}

// Lights the bulbs one after another for as long as the task is kept running; the loop has no end
// of its own.
Task HVWheelCasino::LightChase() {
    // An empty list has to leave here, since the loop below takes a remainder by its size.
    if (lightAnimation.empty()) co_return;
    for (auto& bulb : lightAnimation)
        if (bulb) bulb->duration = lightDuration;
    // With 3 bulbs the order is 0, 1, 2, 0. A missing bulb still uses up its delay, which keeps
    // the rhythm even.
    for (size_t c = 0;; c = (c + 1) % lightAnimation.size()) {
        if (auto& bulb = lightAnimation[c]) {
            bulb->Owner()->SetActive(true);
            bulb->ResetToBeginning();
            bulb->PlayForward();
        }
        co_await Seconds(lightDelay);
    }
}

HV_COMPONENT(HVWheelCasino);

} // namespace hv
