#pragma once
// Base of the toolkit's own tweens: one value moved from a start to an end over `delay` + `duration` seconds on the
// frame clock, eased by `myCurve`, with five play styles. The kinds hold the values and push them into targets.
//
// Contract:
// - A leg is `delay` seconds of waiting and `duration` seconds of movement. The kinds move their value only after
//   the delay, by myCurve((timer - delay) / duration) clamped to 0..1.
// - At the end of a leg: Single stops; Looping runs the same leg again; PingPong swaps start and end and goes on
//   for ever; SingleAndSwitch stops with start and end swapped, ready to play back; PingPongOnce runs there and
//   back, then stops. Every completion (and Stop) tells TweenCompleted, then TweenCompletedCallback, before the
//   kind sets its end value, so a listener may begin the tween again.
// - Pause freezes time; Resume lets it go on from the same point (it does not begin an idle tween).
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/anim/Curve.h"
#include "engine/widgets/WidgetFields.h"
#include <string>

namespace hv {

class ZtUITweenBase : public Component {
public:
    enum class playStyles : int32_t { Single = 0, PingPong = 1, Looping = 2, SingleAndSwitch = 3, PingPongOnce = 4 };
    static constexpr int kPingPongOnceLegs = 2;
    static void Describe(Class<ZtUITweenBase>& c);

    std::string MyTweenName; // a label for the designer
    playStyles myTweenType = playStyles::Single;
    Curve myCurve; // 3t² − 2t³ by default
    float delay = 0;
    float duration = 0.4f;
    float totalTime = 0.4f;
    bool IgnoreTimeScale = false;
    float timer = 0;
    bool isPlaying = false;
    bool delayOver = false;
    bool isDone = false;
    float percentComplete = 0;
    bool playOnStart = false;
    bool paused = false;
    float pingPongCount = 0;
    /// Raised at every completion with the tween's own object; templates bind it, code may add to it.
    Event<Ref<Object>> TweenCompletedCallback;
    /// Code subscribers, told before TweenCompletedCallback.
    Event<> TweenCompleted;

    void OnCreated() override;
    /// Begins the tween when `playOnStart` is set; other components call it to begin such a tween again.
    void OnFirstFrame() override { StartHook(); }
    void StartHook();
    virtual void Begin() {}
    virtual void PlayReverse();
    virtual void SwitchTargets() {}
    virtual void UpdateDefaultTargets() {}
    virtual void SetToReverseTargets() {}
    virtual void Completed();
    virtual void Pause() { paused = true; }
    virtual void Stop();
    virtual void Resume() { paused = false; }
    void OnFrame() override { TimingStep(); }
    void Reset();
    void BeginInstantly();

protected:
    /// The base's frame step: advances time and ends legs by the play style.
    void TimingStep();
    /// The eased share of the leg's movement, 0..1.
    float Factor() const;
    bool Moving() const { return isPlaying && delayOver; }
    /// Begin's common path for a playing tween in SingleAndSwitch: reverse where it stands.
    void ReverseInPlace();
    /// PlayReverse of a tween between two targets: a single one runs back from the original end to the original
    /// start.
    template <class T> void PlayReverseBetween(T& start, T& end, const T& startOriginal, const T& endOriginal) {
        if (myTweenType == playStyles::Single) {
            ZtUITweenBase::PlayReverse();
            start = endOriginal;
            end = startOriginal;
        }
        isPlaying = true;
    }

private:
    void StopAtEnd();
    void PingPongLeg();
};

HV_ENUM_NAMES(ZtUITweenBase::playStyles, Single, PingPong, Looping, SingleAndSwitch, PingPongOnce)

} // namespace hv
