#pragma once
/// Base of the widget tweens: a factor that runs from 0 to 1 over `duration` seconds after `delay`, eased by
/// `curve`, and what each kind does with it (alpha, position, scale, colour, rotation).
///
/// Contract:
/// - With `playOnEnable` the tween starts from the beginning, forwards, each time it is enabled (a pop-up that
///   is shown again eases in again).
/// - PlayForward runs towards 1 and PlayReverse towards 0, from wherever the factor is; each waits `delay` first.
///   ResetToBeginning puts the factor at the start of the current direction and shows it.
/// - `loop` Once stops at the end and fires onFinished, in either direction; Loop starts again; PingPong turns.
/// - `ignoreTimeScale` runs on unscaled time, so that a paused game still animates its screens.
#include "engine/Registry.h"
#include "engine/widgets/Ease.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

enum class TweenStyle : uint8_t { Once, Loop, PingPong };
HV_ENUM_NAMES(TweenStyle, Once, Loop, PingPong)

class Tween : public Component {
public:
    static void Describe(Class<Tween>& c);

    float duration = 0.3f;
    float delay = 0;
    Ease curve = Ease::EaseOut;
    TweenStyle loop = TweenStyle::Once;
    bool playOnEnable = true;
    bool ignoreTimeScale = true;
    Ref<Object> target; // this object when empty
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning();
    /// Runs the other way from where it is.
    void Reverse() { Play(mDirection < 0); }
    /// Jumps to the end of the current direction, firing onFinished.
    void Finish();
    void Stop() { mPlaying = false; }
    void SetFactor(float t);

    float Factor() const { return mFactor; }
    bool IsPlaying() const { return mPlaying; }
    bool IsForward() const { return mDirection > 0; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

protected:
    /// Shows the eased factor (0 = from, 1 = to; BackOut goes a little past 1).
    virtual void Sample(float eased) = 0;
    Object& Target() const { return target ? *target : Obj(); }

private:
    void Show() { Sample(Evaluate(curve, mFactor)); }
    void Finished();
    float mFactor = 0;
    float mDirection = 1;
    float mDelayLeft = 0;
    bool mPlaying = false;
};

} // namespace hv
