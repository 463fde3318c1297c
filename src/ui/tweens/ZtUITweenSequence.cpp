/*
 * Passes one command to a list of tweens, in list order and within a single call, without waiting
 * for one to finish before the next. Empty entries are skipped, and the tweens keep their own
 * state; the sequence holds none.
 */
#include "ui/tweens/ZtUITweenSequence.h"
#include "ui/tweens/ZtUITweenBase.h"

namespace hv {

void ZtUITweenSequence::Describe(Class<ZtUITweenSequence>& c) {
    c.Field("sequenceName", &ZtUITweenSequence::sequenceName);
    c.Field("testSequenceOnStart", &ZtUITweenSequence::testSequenceOnStart);
    c.Field("tweenSequence", &ZtUITweenSequence::tweenSequence);
    c.Method("BeginSequence", &ZtUITweenSequence::BeginSequence);
    c.Method("StopSequence", &ZtUITweenSequence::StopSequence);
    c.Method("ResetSequence", &ZtUITweenSequence::ResetSequence);
    c.Method("ResumeSequence", &ZtUITweenSequence::ResumeSequence);
    c.Method("ResetAndPlaySequence", &ZtUITweenSequence::ResetAndPlaySequence);
}
HV_COMPONENT(ZtUITweenSequence);

// The body can stay in this source file because the template is private and used only by the
// methods below.
template <class F> void ZtUITweenSequence::Each(F&& fn) {
    auto tweens = tweenSequence; // a tween's listener may change the list
    for (auto& t : tweens)
        if (t) fn(*t);
}

void ZtUITweenSequence::BeginSequence() {
    Each([](ZtUITweenBase& t) { t.Begin(); });
}
// Stop completes a tween, so listeners are told for idle entries as well.
void ZtUITweenSequence::StopSequence() {
    Each([](ZtUITweenBase& t) { t.Stop(); });
}
void ZtUITweenSequence::ResetSequence() {
    Each([](ZtUITweenBase& t) { t.Reset(); });
}
void ZtUITweenSequence::ResumeSequence() {
    Each([](ZtUITweenBase& t) { t.Resume(); });
}
// Rewinds and lifts the pause. Neither step calls Begin, so tweens that were idle stay idle.
void ZtUITweenSequence::ResetAndPlaySequence() {
    ResetSequence();
    ResumeSequence();
}

void ZtUITweenSequence::OnFirstFrame() {
    if (testSequenceOnStart) BeginSequence();
}

} // namespace hv
