/*
 * Moves a meter by resizing its liquid to a share of heightRef's height. AnimateCharms clamps the
 * value and hands it to CheckAnimationStateTransition, which starts a single FillCharms or runs
 * the three-stage reset. The tasks work together through shared members: isCharmsAnimating marks a
 * running fill, isResetAnimation the whole reset, and mCurrentPercentage the newest target, which
 * can change while a fill runs. Both meters must be set first, or AnimateCharms and UpdateCharms
 * do nothing.
 */
#include "slots/tournament/CharmMeterSpritehandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "slots/tournament/CharmsMeterObj.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr float kFull = 100;
constexpr int kGlowBlue = 225;

/// The glow brightens with the fill: alpha is twice the percentage, in 0..200 of 255.
void Glow(const Ref<CharmsMeterObj>& meter, float percentage) {
    if (!meter || !meter->outerGlowSprite) return;
    int alpha = static_cast<int>(percentage * 2);
    meter->outerGlowSprite->SetColor(
        Color::Rgb(0xFFFF00 | kGlowBlue, static_cast<float>(std::clamp(alpha, 0, 200)) / 255.f));
}

/// The liquid's width as placed: a liquid stretched across its tube keeps its insets, not its laid-out width.
float KeptWidth(const Ref<CharmsMeterObj>& meter) { return meter->liquidFillSprite->Place().size.x; }

// Rounds to whole units, with halves going to the even number in the default rounding mode: a
// reference 250 high at 33 percent gives 82.5, so 82.
float HeightFor(const Ref<CharmsMeterObj>& meter, float percentage) {
    return std::nearbyint(meter->heightRef->Size().y * percentage / kFull);
}
} // namespace

void CharmMeterSpritehandler::Describe(Class<CharmMeterSpritehandler>& c) { c.Extends<CharmsAbstractHandler>(); }
HV_COMPONENT(CharmMeterSpritehandler);

Ref<CharmsMeterObj> CharmMeterSpritehandler::InactiveMeter() const {
    if (charmsSolo && charmsSolo->heightRef && !Shows(charmsSolo)) return charmsSolo;
    if (charmsTourney && charmsTourney->heightRef && !Shows(charmsTourney)) return charmsTourney;
    return {};
}

void CharmMeterSpritehandler::CoinRotate(bool gold, const Ref<CharmsMeterObj>& meter) {
    if (!meter || !meter->innerCoinAntic || !meter->innerCoinGold) return;
    meter->innerCoinAntic->SetActive(!gold);
    meter->innerCoinGold->SetActive(gold);
}

void CharmMeterSpritehandler::SetFill(const Ref<CharmsMeterObj>& meter, float percentage) {
    if (!meter || !meter->heightRef || !meter->liquidFillSprite) return;
    meter->liquidFillSprite->SetSize({KeptWidth(meter), HeightFor(meter, percentage)});
    Glow(meter, percentage);
}

void CharmMeterSpritehandler::AnimateCharms(float percentage) {
    LogInfo("Slots", "Percent = {}", percentage);
    if (!charmsSolo || !charmsTourney) return;
    Start(CheckAnimationStateTransition(std::clamp(percentage, 0.0f, kFull)), "charmsTransition");
}

Task CharmMeterSpritehandler::CheckAnimationStateTransition(float p) {
    if (p == mCurrentPercentage) co_return;
    const bool busy = isCharmsAnimating || isResetAnimation;
    if (p > mCurrentPercentage || busy) {
        // A running fill picks the newest value up when it ends.
        mCurrentPercentage = p;
        if (!busy) Start(FillCharms(ActiveMeter(), p, true, AnimationTime), "charmsFill");
        co_await NextFrame();
        co_return;
    }
    // Lower while idle: the count completed and a new one began.
    isResetAnimation = true;
    // From 80 to 10 the stages run 80 to 100, 100 to 0 and 0 to 10. Reset sends 0 through here
    // too, so a filled idle meter tops up and drains before it rests at 0.
    mCurrentPercentage = p;
    auto meter = ActiveMeter();
    Start(FillCharms(meter, kFull, false, AnimationTime), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    CoinRotate(true, meter);
    Start(FillCharms(meter, 0, true, kDrainSeconds), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    CoinRotate(false, meter);
    // Reads the member, not p, so a value that arrived during the first two stages becomes the
    // target.
    Start(FillCharms(meter, mCurrentPercentage, false, AnimationTime), "charmsFill");
    co_await Until([this] { return !isCharmsAnimating; });
    isResetAnimation = false;
    co_await NextFrame();
}

Task CharmMeterSpritehandler::FillCharms(Ref<CharmsMeterObj> meter, float fillPercentage, bool sound, float time) {
    if (!meter || !meter->heightRef || !meter->liquidFillSprite) co_return;
    isCharmsAnimating = true;
    const float from = meter->liquidFillSprite->Size().y;
    const float to = HeightFor(meter, fillPercentage);
    const float width = KeptWidth(meter);
    // Only a fill to 0 can sound; other fills switch the sound object off.
    if (meter->charmRefillSound) meter->charmRefillSound->SetActive(sound && fillPercentage == 0);
    // The step is fixed from the delta of the starting frame: 0.02 s over 3 s takes about 150
    // passes. A time of 0 or less gives one pass.
    const float step = time > 0 ? Engine::Get().GetClock().Delta() / time : 1;
    for (float timer = 0; timer < 1; timer += step) {
        if (!meter || !meter->liquidFillSprite) break;
        meter->liquidFillSprite->SetSize({width, from + std::nearbyint((to - from) * _animationCurve.Evaluate(timer))});
        co_await EndOfFrame();
    }
    // The last frame lands on the target, so that the meter never rests a step short.
    if (meter && meter->liquidFillSprite) meter->liquidFillSprite->SetSize({width, to});
    Glow(meter, fillPercentage);
    isCharmsAnimating = false;
    // Without the isResetAnimation test, the top-up to 100 in a reset would end by starting a fill
    // to the new count beside the drain.
    if (!isResetAnimation && mCurrentPercentage != fillPercentage)
        Start(FillCharms(ActiveMeter(), mCurrentPercentage, true, AnimationTime), "charmsFill");
}

void CharmMeterSpritehandler::UpdateCharms() {
    if (!charmsSolo || !charmsTourney) return;
    // A reset may have put the gold coin on a meter that is now hidden, so its other coin is
    // brought back.
    CoinRotate(false, InactiveMeter());
    // While a task runs, the meter now on show jumps straight to the target, because a second fill
    // would share isCharmsAnimating with the first.
    if (isCharmsAnimating || isResetAnimation) return SetFill(ActiveMeter(), mCurrentPercentage);
    Start(FillCharms(ActiveMeter(), mCurrentPercentage, false, AnimationTime), "charmsFill");
}

} // namespace hv
