/*
 * Drives a factor between 0 and 1 from the engine clock and hands its eased value to the
 * subclass's Sample. Play sets the direction and delay, then OnFrame advances the factor until an
 * end is reached and the loop style decides what follows. Stopping at an end goes through Finish.
 */
#include "engine/widgets/Tween.h"
#include "engine/Engine.h"
#include <algorithm>
#include <cmath>

namespace hv {

void Tween::Describe(Class<Tween>& c) {
    c.Field("duration", &Tween::duration);
    c.Field("delay", &Tween::delay);
    c.Field("curve", &Tween::curve);
    c.Field("loop", &Tween::loop);
    c.Field("playOnEnable", &Tween::playOnEnable);
    c.Field("ignoreTimeScale", &Tween::ignoreTimeScale);
    c.Field("target", &Tween::target);
    c.Field("onFinished", &Tween::onFinished);
    c.Method("PlayForward", &Tween::PlayForward);
    c.Method("PlayReverse", &Tween::PlayReverse);
    c.Method("ResetToBeginning", &Tween::ResetToBeginning);
    c.Method("Reverse", &Tween::Reverse);
    c.Method("Finish", &Tween::Finish);
}

// Puts the target in its starting look even when playOnEnable is off.
void Tween::OnCreated() { Show(); }

void Tween::OnEnabled() {
    if (!playOnEnable) return;
    // Must come before the reset, which picks 0 or 1 from the direction.
    mDirection = 1;
    ResetToBeginning();
    PlayForward();
}

void Tween::Play(bool forward) {
    mDirection = forward ? 1.f : -1.f;
    mDelayLeft = delay;
    mPlaying = true;
    // With nothing to wait for, onFinished fires inside this call.
    if (duration <= 0 && delay <= 0) Finish();
}

void Tween::ResetToBeginning() {
    mFactor = mDirection > 0 ? 0.f : 1.f;
    Show();
}

void Tween::SetFactor(float t) {
    mFactor = std::clamp(t, 0.f, 1.f);
    Show();
}

void Tween::Finish() {
    mFactor = mDirection > 0 ? 1.f : 0.f;
    Show();
    Finished();
}

void Tween::Finished() {
    // Cleared before the listeners run, so one of them can start the tween again.
    mPlaying = false;
    onFinished.Invoke();
}

void Tween::OnFrame() {
    if (!mPlaying) return;
    auto& clock = Engine::Get().GetClock();
    float dt = ignoreTimeScale ? clock.UnscaledDelta() : clock.Delta();
    if (mDelayLeft > 0) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0) return;
        // Time beyond the delay counts towards the tween: 0.01 left and a 0.03 step leave 0.02.
        dt = -mDelayLeft;
    }
    if (duration <= 0) {
        Finish();
        return;
    }
    mFactor += mDirection * dt / duration;
    if (mFactor > 0 && mFactor < 1) {
        Show();
        return;
    }
    switch (loop) {
    case TweenStyle::Once:
        Finish();
        return;
    case TweenStyle::Loop:
        // Keeps the overshoot: 1.2 forwards becomes 0.2, -0.2 backwards becomes 0.8.
        mFactor = mDirection > 0 ? mFactor - std::floor(mFactor) : 1 + (mFactor - std::ceil(mFactor));
        break;
    case TweenStyle::PingPong:
        // Reflects the overshoot: 1.1 becomes 0.9, -0.1 becomes 0.1.
        mFactor = mFactor >= 1 ? 2 - mFactor : -mFactor;
        mDirection = -mDirection;
        break;
    }
    // A step longer than a whole run can still reflect out of range: 2.3 gives -0.3, held at 0.
    mFactor = std::clamp(mFactor, 0.f, 1.f);
    Show();
}

} // namespace hv
