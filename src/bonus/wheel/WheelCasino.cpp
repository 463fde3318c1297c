/*
 * Builds a wheel's wedges from a server result and runs its spin. SetAsset has to come before
 * SpinCasinoWheel: it fixes the wedge count and target index that Spin hands to the rotation
 * effect, and keeps the texts WedgeText answers from. The effect's statuses come back through
 * OnRotation, which plays the lock sound and, at Stopped, turns the ticks off and calls
 * RotationStopped. The waits run as tasks, so SpinCasinoWheel returns at once.
 */
#include "bonus/wheel/WheelCasino.h"
#include "bonus/BonusSounds.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenPosition.h"
#include "slots/records/SlotGameSpinResponse.h"
#include <cmath>
#include <numbers>

namespace hv {

namespace {
constexpr double kButtonBackSeconds = 0.5;
}

void WheelCasino::Describe(Class<WheelCasino>& c) {
    c.Extends<AbstractCasinoWheel>();
    c.Field("wedgeTemplate", &WheelCasino::wedgeTemplate);
    c.Field("wheelBase", &WheelCasino::wheelBase);
    c.Field("mWheelRotationEffect", &WheelCasino::mWheelRotationEffect);
    c.Field("_finalLockSound", &WheelCasino::_finalLockSound);
    c.Field("buttonDownClip", &WheelCasino::buttonDownClip);
    c.Field("itemCount", &WheelCasino::itemCount);
    c.Field("splitsSpriteArr", &WheelCasino::splitsSpriteArr);
    c.Field("WheelStopPlayWaitSec", &WheelCasino::WheelStopPlayWaitSec);
    c.Field("WheelStartDelay", &WheelCasino::WheelStartDelay);
    c.Field("spinBtnBgToHide", &WheelCasino::spinBtnBgToHide);
    c.Field("spinButton", &WheelCasino::spinButton);
    c.Field("labelRadius", &WheelCasino::labelRadius);
    c.Method("SpinCasinoWheel", &WheelCasino::SpinCasinoWheel);
}

// Without this binding the wheel would still turn, but OnRotation would hear nothing of it.
void WheelCasino::OnCreated() {
    if (mWheelRotationEffect)
        mWheelRotationEffect->mDelegate =
            Callback<UIWheelRotationEffect::RotateStatus>::Bind(this, &WheelCasino::OnRotation);
}

void WheelCasino::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto result = item.As<SlotGameSpinResponse>();
        const auto* reels = result ? result->Reels() : nullptr;
        // Only the first reel is read. An item of another type, or without texts on that reel, is
        // passed over without a log line; past this check n is at least 1, so the division for b
        // holds.
        if (!reels || reels->empty() || !reels->front() || !reels->front()->reelsymbolStrings ||
            reels->front()->reelsymbolStrings->empty())
            continue;
        const auto& texts = *reels->front()->reelsymbolStrings;
        const int n = static_cast<int>(texts.size());
        // itemCount is an upper limit, not an exact count: 8 texts on a wheel for 12 build 8 wider
        // wedges.
        if (itemCount < n) {
            LogError("Bonus", "Wheel symbol count and server symbol count mismatching");
            continue;
        }
        // A wedge needs its picture: a wheel that cannot show them all shows none, rather than another prize.
        if (static_cast<int>(splitsSpriteArr.size()) < n) {
            LogError("Bonus", "the wheel has pictures for {} wedges, the result names {}", splitsSpriteArr.size(), n);
            continue;
        }
        midIndex = reels->front()->middleIndex;
        const float b = 360.f / static_cast<float>(n);
        for (int j = 0; j < n; ++j) {
            Ref<Object> wedge = Engine::Get().GetAssets().Instantiate(wedgeTemplate, wheelBase);
            if (!wedge || wedge->ChildCount() < 2) continue;
            // With 8 wedges b is 45: wedge 0 is set to -202.5 and wedge 1 to -157.5. Going back
            // half a wedge puts the middle of wedge 0 at kFirstWedgeAngle.
            wedge->SetRotation(kFirstWedgeAngle - b / 2 + static_cast<float>(j) * b);
            if (auto slice = wedge->Child(0)->Get<Image>()) {
                slice->SetSprite(splitsSpriteArr[static_cast<size_t>(j)]);
                // The fill is a fraction of the full circle: 45 degrees give 0.125.
                slice->SetFillAmount(b / 360.f);
            }
            if (auto label = wedge->Child(1)->Get<Label>()) label->SetText(texts[static_cast<size_t>(j)]);
            if (labelRadius > 0) {
                // Across the middle of the slice, reading outwards.
                const float rad = b / 2 * std::numbers::pi_v<float> / 180.f;
                Placement place = wedge->Child(1)->Place();
                // At radius 100 and b = 45 the label sits at 22.5 degrees, about (92.4, 38.3) in
                // the wedge's own axes.
                place.position = {labelRadius * std::cos(rad), labelRadius * std::sin(rad)};
                place.rotation = b / 2;
                wedge->Child(1)->SetPlacement(place);
            }
        }
        builtWedges = n;
        mTexts = texts;
    }
}

void WheelCasino::SpinCasinoWheel() {
    if (spinBtnBgToHide) spinBtnBgToHide->SetActive(false);
    Start(Spin(), "WheelSpin");
    Start(SpinButtonBack(), "WheelButton");
    // One spin a wheel.
    if (spinButton) spinButton->SetInteractable(false);
}

Task WheelCasino::Spin() {
    co_await Seconds(WheelStartDelay);
    if (mWheelRotationEffect) mWheelRotationEffect->StartSpin(builtWedges, midIndex, 0, 0, 0);
    // This wait has to end before the effect reports Stopped: OnRotation clears mTicksOn there,
    // and setting it later would leave the ticks on.
    co_await Seconds(WheelStopPlayWaitSec);
    mTicksOn = true;
}

Task WheelCasino::SpinButtonBack() {
    co_await Seconds(kButtonBackSeconds);
    if (spinButton)
        if (auto tween = spinButton->Owner()->Get<TweenPosition>()) tween->PlayReverse();
    // Played whether or not there is a button or a tween to move back.
    PlayBonusSound(buttonDownClip);
}

void WheelCasino::OnRotation(UIWheelRotationEffect::RotateStatus status) {
    if (status == UIWheelRotationEffect::RotateStatus::BeforeStop) PlayBonusSound(_finalLockSound);
    if (status != UIWheelRotationEffect::RotateStatus::Stopped) return;
    // Cleared first, so that whatever RotationStopped sets off already finds TicksOn false.
    mTicksOn = false;
    RotationStopped();
}

int WheelCasino::WedgeUnderPointer() const {
    if (!mWheelRotationEffect || builtWedges < 1) return -1;
    // The hv:: is needed: inside the class the plain name means this method, which takes no
    // arguments. The angle is the effect's owner's current one, so this also answers while the
    // wheel turns.
    return hv::WedgeUnderPointer(mWheelRotationEffect->Owner()->Place().rotation, builtWedges, kFirstWedgeAngle);
}

// The -1 that WedgeUnderPointer gives without wedges is accepted here and yields an empty text.
std::string WheelCasino::WedgeText(int wedge) const {
    return wedge >= 0 && wedge < static_cast<int>(mTexts.size()) ? mTexts[static_cast<size_t>(wedge)] : "";
}

HV_COMPONENT(WheelCasino);

} // namespace hv
