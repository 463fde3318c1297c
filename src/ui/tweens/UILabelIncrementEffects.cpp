/*
 * Turns a new value, given as text or as a double, into an exact decimal in `to` and lets Arrive
 * choose between showing it at once and rolling to it. OnFrame carries a roll: `t` goes from 0 to
 * 1 and the label shows the point between `from` and `to`. `from` catches up with `to` only when
 * the value comes to rest, because until then the order of the two gives the direction, on which
 * SetEffect bases its sounds and zoom.
 */
#include "ui/tweens/UILabelIncrementEffects.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ServerAmount.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenScale.h"
#include <algorithm>

namespace hv {

void UILabelIncrementEffects::Describe(Class<UILabelIncrementEffects>& c) {
    c.Field("label", &UILabelIncrementEffects::label);
    c.Field("rollEffectDuration", &UILabelIncrementEffects::rollEffectDuration);
    c.Field("coinRollSound", &UILabelIncrementEffects::_coinRollSound);
    c.Field("coinRollCompleteSound", &UILabelIncrementEffects::_coinRollCompleteSound);
    c.Field("isIgnoreFirstTimeAnimation", &UILabelIncrementEffects::isIgnoreFirstTimeAnimation);
    c.Field("isFormatedWithComma", &UILabelIncrementEffects::isFormatedWithComma);
    c.Field("isIgnoredRollDown", &UILabelIncrementEffects::isIgnoredRollDown);
    c.Field("isCoinRollSoundEnabled", &UILabelIncrementEffects::isCoinRollSoundEnabled);
    c.Field("isCoinRollCompletSoundEnabled", &UILabelIncrementEffects::isCoinRollCompletSoundEnabled);
    c.Field("soundCompleteDurations", &UILabelIncrementEffects::SoundCompleteDurations);
    c.Field("isEnabledZoomEffectForRollDown", &UILabelIncrementEffects::isEnabledZoomEffectForRollDown);
    c.Field("isEnabledRollDownSound", &UILabelIncrementEffects::isEnabledRollDownSound);
    c.Field("tweenScale", &UILabelIncrementEffects::_TweenScale);
    c.Field("isFormatWithK", &UILabelIncrementEffects::isFormatWithK);
    c.Field("isForceWithoutPrecision", &UILabelIncrementEffects::isForceWithoutPrecision);
}
HV_COMPONENT(UILabelIncrementEffects);

namespace {
void Switch(const Ref<Object>& sound, bool on) {
    if (sound) sound->SetActive(on);
}
std::string WithoutCommas(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}
} // namespace

void UILabelIncrementEffects::OnCreated() {
    if (!label) label = Get<Label>();
}

void UILabelIncrementEffects::SetValue(const std::string& val, const std::shared_ptr<AnimateBalance>& animateBalance) {
    if (!label) return;
    // The search starts at index 1, so "12.50" sets the flag and ".5" does not; on empty text it
    // finds nothing. The flag stays set for later values.
    if (val.find('.', 1) != std::string::npos) isForceWithoutPrecision = true;
    auto parsed = ServerAmount::Chips(val, "rolling amount");
    if (!parsed) return;
    to = *parsed;
    mPlaySound = false;
    Arrive(animateBalance != nullptr, animateBalance.get());
}

void UILabelIncrementEffects::SetValue(double val) {
    if (!label) return;
    // From 10^15 up its general text would carry an exponent, which no amount reader takes.
    auto parsed = ServerAmount::Coins(val, "rolling amount") ? Decimal::TryFromDouble(val) : std::nullopt;
    if (!parsed || std::abs(val) >= 1e15) return;
    to = *parsed;
    Arrive(false, nullptr);
}

// `props` may be null only when `withProperties` is false, as it is read without a check.
void UILabelIncrementEffects::Arrive(bool withProperties, const AnimateBalance* props) {
    if (isIgnoreFirstTimeAnimation) {
        isIgnoreFirstTimeAnimation = false;
        ShowAtOnce();
        return;
    }
    // With properties, PlayAnimation decides and `isIgnoredRollDown` is not consulted; without
    // them that flag blocks falls. With the flag set, going from 500 to 300 rolls only if the
    // properties ask for it, while 300 to 500 rolls in the plain case too. Equal values do not
    // roll.
    bool roll = withProperties ? from != to && props->PlayAnimation : from != to && !(to < from && isIgnoredRollDown);
    if (!roll) {
        ShowAtOnce();
        return;
    }
    if (withProperties) mPlaySound = props->PlaySound;
    t = 0;
    SetEffect(true);
}

// Does not stop a roll in progress itself: with `from` equal to `to`, the next OnFrame finds it
// done and switches it off.
void UILabelIncrementEffects::ShowAtOnce() {
    Show(to);
    from = to;
}

void UILabelIncrementEffects::OnFrame() {
    if (!mEffect || !label) return;
    // Adds the frame's share of the duration: at 2 seconds, a frame of 0.1 adds 0.05. The cap at 1
    // keeps the last frame from going past the target.
    t = std::min(t + Engine::Get().GetClock().Delta() / rollEffectDuration, 1.f);
    Decimal v = GorvikUtils::ULerp(from, to, Decimal::FromDouble(t));
    bool rising = to > from;
    bool done = rising ? v >= to : v <= to;
    // Limits the number to the target, so an inexact interpolation cannot show a value beyond it.
    Show(rising ? std::min(v, to) : std::max(v, to));
    if (!done) return;
    SetEffect(false); // judged while `from` still holds the start
    t = 0;
    from = to;
}

// Called at both ends of a roll, and each time compares `from` with `to`, so the caller must not
// move `from` to the new value first.
void UILabelIncrementEffects::SetEffect(bool on) {
    mEffect = on;
    // A rise qualifies for sound by itself; a fall needs `isEnabledRollDownSound` or a request in
    // the balance properties.
    bool sounds = to > from || (from > to && isEnabledRollDownSound) || mPlaySound;
    // A timer left from an earlier roll would otherwise cut the next completion sound short.
    StopTasks("completion");
    if (!sounds) {
        Switch(_coinRollSound, false);
        Switch(_coinRollCompleteSound, false);
    } else if (on && isCoinRollSoundEnabled) {
        Switch(_coinRollCompleteSound, false);
        Switch(_coinRollSound, true);
    } else {
        Switch(_coinRollSound, false);
        if (isCoinRollCompletSoundEnabled && _coinRollCompleteSound) {
            Switch(_coinRollCompleteSound, true);
            Start(SwitchOffCompletion(), "completion");
        }
    }
    if (_TweenScale && (to > from || (from > to && isEnabledZoomEffectForRollDown))) _TweenScale->PlayForward();
    // Kept until the end, since the closing call needs it to decide on the completion sound.
    if (!on) mPlaySound = false;
}

Task UILabelIncrementEffects::SwitchOffCompletion() {
    co_await Seconds(SoundCompleteDurations);
    Switch(_coinRollCompleteSound, false);
}

void UILabelIncrementEffects::Show(const Decimal& v) const {
    if (!label) return;
    if (isFormatWithK) {
        // `isForceWithoutPrecision` counts only in this branch: 1234.5 becomes 1235 and -1234.5
        // becomes -1235 before the conversion, while the formats below keep the fraction in what
        // they are given.
        Decimal shown = isForceWithoutPrecision ? v.Round(0, Rounding::HalfAwayFromZero) : v;
        label->SetText(GorvikUtils::ConvertLargeNumberToMetricsDecimal(WithoutCommas(shown.ToString())));
        return;
    }
    label->SetText(isFormatedWithComma ? GorvikUtils::ConvertWesternFormat(v) : v.ToString());
}

} // namespace hv
