#pragma once
// Plays one clip on its object, on the frame clock (scaled time): a clip built in code, or from the template
// fields a clip of one curve on one property of `target` (the own object when not set).
//
//   <ClipPlayer property="PositionX" curve="linear" from="-120" to="120" duration="1.5" wrap="Loop"/>
//
// Play() shows the start values at once; each frame then advances by the frame time. A Once clip ends on its end
// values and raises onFinished; Hold stays playing on them; Loop starts over; PingPong runs back and forth.
// Stop(true) puts the start values back. Disabling pauses; with playOnEnable, enabling plays from the start.
#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"
#include <optional>

namespace hv {

class ClipPlayer : public Component {
public:
    static void Describe(Class<ClipPlayer>& c);

    Ref<Object> target;
    AnimProperty property = AnimProperty::Position;
    Curve curve;
    AnimValue from{0.f}, to{1.f};
    float duration = 1;
    float delay = 0;
    WrapMode wrap = WrapMode::Once;
    bool playOnEnable = true;
    Event<> onFinished;

    /// Plays the clip of the fields (or the one last given) from the start.
    void Play();
    void Play(AnimationClip clip, WrapMode mode);
    void Stop() { Stop(false); }
    void Stop(bool rewind);
    bool IsPlaying() const { return mPlaying; }
    /// Seconds into the clip (after the delay).
    float Time() const { return mTime; }
    /// Sets the properties as at `time` without playing.
    void Sample(float time);
    const AnimationClip& Clip();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void BuildFromFields();
    Object* Root();
    float WrappedTime() const;

    std::optional<AnimationClip> mClip;
    bool mFromFields = true;
    bool mPlaying = false;
    bool mReported = false;
    float mTime = 0;
    float mWait = 0;
};

} // namespace hv
