#pragma once
// Ticks through the last seconds of the countdown beside it: a tick clip once a second with a pulse of its scale
// tween, then a completion clip when the time runs out.
//
// Contract:
// - On its first frame it registers with the CountDownTimer on its own object (else the one its template names),
//   asking to be told `_StartTimeSound` seconds before expiry.
// - PlaySound starts a sequence: every second the counter drops by one; at or above zero a tick plays, below zero
//   the completion clip plays and the sequence ends a second and a frame later. A sequence that is already running
//   is not stopped. StopSound ends the sequence; a clip already playing is not cut.
// - Without a tick clip nothing plays at all, not even the completion clip.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/timers/CountDownTimer.h"
#include <string>

namespace hv {

class TweenScale;

class CountDownTimerSound : public Component, public ICountDownTimerSound {
public:
    static void Describe(Class<CountDownTimerSound>& c);

    std::string _TimeSoundEffect;         // clip name
    std::string _TimeCompleteSoundEffect; // clip name
    double _StartTimeSound = 10;
    Ref<TweenScale> _tweenScale;
    Ref<CountDownTimer> mCountDownTimer;

    void PlaySound() override;
    void StopSound() override;
    double Counter() const { return timeInSeconds; }
    /// Clips played so far, in order (what a screen or a test can check without a sound device).
    int TicksPlayed() const { return mTicks; }
    bool CompletionPlayed() const { return mCompleted; }

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Task Ticks();
    void Play(const std::string& clip);
    double timeInSeconds = 0;
    int mTicks = 0;
    bool mCompleted = false;
};

} // namespace hv
