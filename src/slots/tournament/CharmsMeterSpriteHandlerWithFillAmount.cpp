/*
 * Shows progress through the liquid image's fill amount, with the value kept in 0..1.
 * AnimateCharms converts and clamps, CheckAnimationStateTransition chooses between a single fill
 * and the reset, and FillCharms eases the image to its target. A reset runs its fills one after
 * another by waiting on isCharmsAnimating, and starts ShowEarnText at both ends. UpdateCharms
 * fills the active meter to the current value again.
 */
#include "slots/tournament/CharmsMeterSpriteHandlerWithFillAmount.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TweenAlpha.h"
#include "slots/tournament/CharmsMeterObj.h"
#include <algorithm>

namespace hv {

namespace {
constexpr float kFull = 100;
constexpr double kCaptionDelaySeconds = 0.001;

Ref<Image> Liquid(const Ref<CharmsMeterObj>& meter) {
    return meter && meter->liquidFillSprite ? meter->liquidFillSprite->Get<Image>() : Ref<Image>();
}
} // namespace

void CharmsMeterSpriteHandlerWithFillAmount::Describe(Class<CharmsMeterSpriteHandlerWithFillAmount>& c) {
    c.Extends<CharmsAbstractHandler>();
}
HV_COMPONENT(CharmsMeterSpriteHandlerWithFillAmount);

// 40 becomes 0.4, while 150 stays 150 and is clamped to 1, and -5 is clamped to 0.
void CharmsMeterSpriteHandlerWithFillAmount::AnimateCharms(float percentage) {
    // Only a percentage becomes a fraction; anything else is passed on as it is and clamped below.
    const float fraction = percentage >= 0 && percentage <= kFull ? percentage / kFull : percentage;
    LogInfo("Slots", "Percent = {}", fraction);
    if (!charmsSolo || !charmsTourney) return;
    Start(CheckAnimationStateTransition(std::clamp(fraction, 0.0f, 1.0f)), "charmsTransition");
}

Task CharmsMeterSpriteHandlerWithFillAmount::CheckAnimationStateTransition(float fraction) {
    if (fraction == mCurrentPercentage) co_return;
    const bool busy = isCharmsAnimating || isResetAnimation;
    // A value that arrives while busy is only stored, even a lower one, so a second reset cannot
    // start inside the first.
    if (fraction > mCurrentPercentage || busy) {
        // A running fill picks the newest value up when it ends.
        mCurrentPercentage = fraction;
        if (!busy) Start(FillCharms(ActiveMeter(), fraction, AnimationTime), "charmsFill");
        co_await NextFrame();
        co_return;
    }
    // Lower while idle: the count completed and a new one began.
    isResetAnimation = true;
    // From 0.8 to 0.1 the fills run 0.8 to 1, 1 to 0 and 0 to 0.1.
    mCurrentPercentage = fraction;
    auto meter = ActiveMeter();
    Start(ShowEarnText(meter, true), "charmsCaption");
    Start(FillCharms(meter, 1, AnimationTime), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    Start(FillCharms(meter, 0, AnimationTime * 0.5f), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    // The member is read again here, so a value stored during the earlier fills replaces the one
    // that began the reset.
    Start(FillCharms(meter, mCurrentPercentage, AnimationTime), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    Start(ShowEarnText(meter, false), "charmsCaption");
    isResetAnimation = false;
    co_await NextFrame();
}

Task CharmsMeterSpriteHandlerWithFillAmount::FillCharms(Ref<CharmsMeterObj> meter, float fillFraction, float time) {
    if (!meter) co_return;
    isCharmsAnimating = true;
    // Without an image the loop still runs its time and the flag is cleared after it, so a waiting
    // reset goes on.
    auto liquid = Liquid(meter);
    const float from = liquid ? liquid->fillAmount : 0;
    const float step = time > 0 ? Engine::Get().GetClock().Delta() / time : 1;
    for (float timer = 0; timer < 1; timer += step) {
        // From 0.2 to 0.6, a curve value of 0.5 gives 0.4.
        if (liquid) liquid->SetFillAmount(from + (fillFraction - from) * _animationCurve.Evaluate(timer));
        co_await EndOfFrame();
    }
    if (liquid) liquid->SetFillAmount(fillFraction);
    isCharmsAnimating = false;
    // A reset's top-up and drain end on targets other than the stored value; the first test keeps
    // them from starting a stray fill.
    if (!isResetAnimation && mCurrentPercentage != fillFraction)
        Start(FillCharms(ActiveMeter(), mCurrentPercentage, AnimationTime), "charmsFill");
}

Task CharmsMeterSpriteHandlerWithFillAmount::ShowEarnText(Ref<CharmsMeterObj> meter, bool isShowEarnTxt) {
    co_await Seconds(kCaptionDelaySeconds);
    if (!meter || !meter->useCasesTween || !meter->earnCasesTween) co_return;
    // The use caption's tween shows it forwards; the earn caption's hides it forwards.
    if (isShowEarnTxt) {
        meter->earnCasesTween->duration = kEarnCaptionSeconds;
        meter->useCasesTween->PlayReverse();
        meter->earnCasesTween->PlayReverse();
    } else {
        meter->earnCasesTween->PlayForward();
        meter->useCasesTween->PlayForward();
    }
}

void CharmsMeterSpriteHandlerWithFillAmount::UpdateCharms() {
    if (!charmsSolo || !charmsTourney || isCharmsAnimating || isResetAnimation) return;
    // Takes a quarter of the usual time: 0.25 s when AnimationTime is 1.
    Start(FillCharms(ActiveMeter(), mCurrentPercentage, AnimationTime * kUpdateTimeShare), "charmsFill");
}

} // namespace hv
