/*
 * Advances one timer through the delay and the movement, and ends the leg when it reaches their
 * sum. A kind's OnFrame runs TimingStep first, then asks Moving and Factor where its value stands.
 * Leg ends go through the virtual Completed and SwitchTargets, in that order, so Completed still
 * sees the end value of the leg that has just run.
 */
#include "ui/tweens/ZtUITweenBase.h"
#include "engine/Engine.h"
#include <algorithm>
#include <cmath>

namespace hv {

void ZtUITweenBase::Describe(Class<ZtUITweenBase>& c) {
    c.Field("MyTweenName", &ZtUITweenBase::MyTweenName);
    c.Field("myTweenType", &ZtUITweenBase::myTweenType);
    c.Field("myCurve", &ZtUITweenBase::myCurve);
    c.Field("delay", &ZtUITweenBase::delay);
    c.Field("duration", &ZtUITweenBase::duration);
    c.Field("IgnoreTimeScale", &ZtUITweenBase::IgnoreTimeScale);
    c.Field("playOnStart", &ZtUITweenBase::playOnStart);
    c.Field("TweenCompletedCallback", &ZtUITweenBase::TweenCompletedCallback);
    c.Method("Begin", &ZtUITweenBase::Begin);
    c.Method("BeginInstantly", &ZtUITweenBase::BeginInstantly);
    c.Method("PlayReverse", &ZtUITweenBase::PlayReverse);
    c.Method("Pause", &ZtUITweenBase::Pause);
    c.Method("Resume", &ZtUITweenBase::Resume);
    c.Method("Stop", &ZtUITweenBase::Stop);
    c.Method("Reset", &ZtUITweenBase::Reset);
}

void ZtUITweenBase::OnCreated() { isPlaying = false; }

void ZtUITweenBase::StartHook() {
    if (playOnStart) Begin();
}

// Only rewinds. PlayReverseBetween then swaps in the original targets and sets isPlaying.
void ZtUITweenBase::PlayReverse() {
    if (myTweenType != playStyles::Single) return;
    isPlaying = false;
    percentComplete = 0;
    isDone = false;
    timer = 0;
}

void ZtUITweenBase::Completed() {
    if (myTweenType == playStyles::PingPongOnce) pingPongCount += 1;
    if (!TweenCompleted.Empty()) TweenCompleted.Invoke();
    TweenCompletedCallback.Invoke(Owner());
}

// There is no check for a running tween, so stopping an idle one tells the listeners of a
// completion too.
void ZtUITweenBase::Stop() {
    isPlaying = false;
    timer = 0;
    isDone = true;
    percentComplete = 1;
    Completed();
    // A stop ends a there-and-back run: the next begin plays both legs again.
    if (myTweenType == playStyles::PingPongOnce) pingPongCount = 0;
}

// Leaves isPlaying alone: a playing tween runs its leg again from the start, an idle one stays
// idle.
void ZtUITweenBase::Reset() {
    percentComplete = 0;
    isDone = false;
    timer = 0;
}

void ZtUITweenBase::BeginInstantly() {
    if (delay > 0) timer = delay;
    Begin();
}

// With delay 0.5, duration 1 and timer 0.75 the curve is read at 0.25, and the default curve gives
// about 0.16. A duration of zero counts as finished, which also avoids dividing by it.
float ZtUITweenBase::Factor() const {
    if (duration <= 0) return 1;
    return std::clamp(myCurve.Evaluate((timer - delay) / duration), 0.f, 1.f);
}

// With no delay and a duration of 0.4, a timer of 0.1 is 25% complete; it becomes 75%, timer 0.3,
// with the targets swapped. On a curve symmetric about its middle the value does not jump.
void ZtUITweenBase::ReverseInPlace() {
    percentComplete = std::fabs(percentComplete - 1);
    timer = percentComplete * totalTime;
    SwitchTargets();
}

void ZtUITweenBase::TimingStep() {
    // Worked out afresh on each step, so a changed delay or duration counts at once, even in the
    // middle of a leg.
    totalTime = duration + delay;
    if (paused || !isPlaying) return;
    Clock& clock = Engine::Get().GetClock();
    timer += IgnoreTimeScale ? clock.UnscaledDelta() : clock.Delta();
    percentComplete = totalTime > 0 ? timer / totalTime : 1;
    if (timer > delay) delayOver = true;
    if (timer < totalTime) return;
    // Each branch reads the style afresh: a completion listener that changes it gets the new style's end too.
    if (myTweenType == playStyles::Single) StopAtEnd();
    if (myTweenType == playStyles::Looping) {
        timer = 0;
        Completed();
        if (delay > 0) delayOver = false;
    }
    if (myTweenType == playStyles::SingleAndSwitch) {
        StopAtEnd();
        SwitchTargets();
        percentComplete = 0;
        isDone = false;
        timer = 0;
    }
    if (myTweenType == playStyles::PingPong) PingPongLeg();
    if (myTweenType == playStyles::PingPongOnce) {
        if (pingPongCount < kPingPongOnceLegs) PingPongLeg();
        // Completed raises the count: 1 after the way there, 2 after the way back, which stops the
        // run. Two swaps have then put the targets back in their first order.
        if (myTweenType == playStyles::PingPongOnce && pingPongCount >= kPingPongOnceLegs) {
            pingPongCount = 0;
            isPlaying = false;
            delayOver = false;
            isDone = true;
            percentComplete = 1;
            timer = 0;
        }
    }
}

void ZtUITweenBase::StopAtEnd() {
    isPlaying = false;
    delayOver = false;
    timer = 0;
    isDone = true;
    percentComplete = 1;
    // Comes last, after the idle state is set, so that a listener's Begin is not undone by the
    // lines above.
    Completed();
}

void ZtUITweenBase::PingPongLeg() {
    timer = 0;
    Completed();
    SwitchTargets();
    if (delay > 0) delayOver = false;
}

} // namespace hv
