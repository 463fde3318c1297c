/*
 * Sounds out the last seconds of a countdown. The timer receives a pointer to this component on
 * the first frame and calls back through PlaySound and StopSound. PlaySound resets the counter and
 * starts the Ticks task under a fixed name, by which StopSound ends it. The counter is kept here
 * and not read from the timer, so each side steps through its own one-second waits.
 */
#include "ui/timers/CountDownTimerSound.h"
#include "engine/widgets/TweenScale.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"

namespace hv {

namespace {
constexpr double kTickSeconds = 1;
constexpr const char* kTickTask = "ticks";
} // namespace

void CountDownTimerSound::Describe(Class<CountDownTimerSound>& c) {
    c.Field("_TimeSoundEffect", &CountDownTimerSound::_TimeSoundEffect);
    c.Field("_TimeCompleteSoundEffect", &CountDownTimerSound::_TimeCompleteSoundEffect);
    c.Field("_StartTimeSound", &CountDownTimerSound::_StartTimeSound);
    c.Field("_tweenScale", &CountDownTimerSound::_tweenScale);
    c.Field("mCountDownTimer", &CountDownTimerSound::mCountDownTimer);
}
HV_COMPONENT(CountDownTimerSound);

void CountDownTimerSound::OnFirstFrame() {
    if (auto own = Get<CountDownTimer>()) mCountDownTimer = own;
    if (mCountDownTimer) mCountDownTimer->SetCountDownSound(this, _StartTimeSound);
}

void CountDownTimerSound::OnDestroyed() {
    // The timer may outlive this component: it must not call into it afterwards.
    if (mCountDownTimer && mCountDownTimer->CountDownSound() == this) mCountDownTimer->SetCountDownSound(nullptr, 0);
}

void CountDownTimerSound::PlaySound() {
    timeInSeconds = _StartTimeSound;
    Start(Ticks(), kTickTask);
}

void CountDownTimerSound::StopSound() { StopTasks(kTickTask); }

// The counter drops before it is tested: a start of 10 gives ten ticks, at 9 down to 0, then the
// completion clip at -1. The pass after that sees the negative counter and ends the task.
Task CountDownTimerSound::Ticks() {
    while (true) {
        if (timeInSeconds < 0) {
            co_await NextFrame();
            co_return;
        }
        timeInSeconds -= 1;
        if (timeInSeconds <= _StartTimeSound && !_TimeSoundEffect.empty()) {
            if (timeInSeconds < 0) {
                Play(_TimeCompleteSoundEffect);
                mCompleted = true;
                if (_tweenScale) _tweenScale->SetEnabled(false);
            } else {
                Play(_TimeSoundEffect);
                ++mTicks;
                if (_tweenScale) {
                    _tweenScale->SetEnabled(true);
                    // Rewound on each tick, so that a pulse begins at its start and not where the
                    // last one stopped.
                    _tweenScale->ResetToBeginning();
                    _tweenScale->PlayForward();
                }
            }
        }
        co_await Seconds(kTickSeconds);
    }
}

void CountDownTimerSound::Play(const std::string& clip) {
    auto player = SoundManager::instance();
    // Without a sound manager the clip is dropped, yet Ticks still counts it as played.
    if (!player) return;
    player->PlaySingle(AudioClips::Find(clip), true);
}

} // namespace hv
