/*
 * Plays one clip by moving mTime forward each frame and writing the clip's values to the root
 * object. Play resets the time and the delay and shows the start; OnFrame then uses up the delay,
 * advances and ends or wraps by mode. While mFromFields holds, each Play builds the clip anew from
 * the fields; a clip passed in by code replaces that for good.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kEndSlack = 1e-4f; // sixty float steps of 1/60 s must still reach a length of exactly 1
}

void ClipPlayer::Describe(Class<ClipPlayer>& c) {
    c.Field("target", &ClipPlayer::target);
    c.Field("property", &ClipPlayer::property);
    c.Field("curve", &ClipPlayer::curve);
    c.Field("from", &ClipPlayer::from);
    c.Field("to", &ClipPlayer::to);
    c.Field("duration", &ClipPlayer::duration);
    c.Field("delay", &ClipPlayer::delay);
    c.Field("wrap", &ClipPlayer::wrap);
    c.Field("playOnEnable", &ClipPlayer::playOnEnable);
    c.Field("onFinished", &ClipPlayer::onFinished);
    // Play and Stop are overloaded, so the casts pick the versions without arguments.
    c.Method("Play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Play));
    c.Method("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));
}
HV_COMPONENT(ClipPlayer);

void ClipPlayer::BuildFromFields() {
    mClip = AnimationClip::OneCurve(property, curve, from, to, duration);
    if (auto why = AnimationClip::Check(mClip->tracks[0]); !why.empty()) {
        if (!mReported) LogError("anim", "'{}': {}", Name(), why);
        mReported = true;
        // With no tracks left, a refused clip still runs its length and raises onFinished but
        // moves nothing.
        mClip->tracks.clear();
    }
}

const AnimationClip& ClipPlayer::Clip() {
    // Lets Sample work before OnCreated or Play has built a clip.
    if (!mClip) BuildFromFields();
    static const AnimationClip kNone;
    return mClip ? *mClip : kNone;
}

void ClipPlayer::OnCreated() {
    if (mFromFields) BuildFromFields();
}

void ClipPlayer::OnEnabled() {
    if (playOnEnable) Play();
}

void ClipPlayer::Play() {
    if (mFromFields) BuildFromFields();
    mPlaying = true;
    mTime = 0;
    mWait = delay;
    // Shown even when a delay follows, so the object waits on its start values.
    Sample(0);
}

void ClipPlayer::Play(AnimationClip clip, WrapMode mode) {
    mClip = std::move(clip);
    mFromFields = false;
    wrap = mode;
    duration = mClip->duration;
    Play();
}

void ClipPlayer::Stop(bool rewind) {
    mPlaying = false;
    if (rewind) Sample(0);
}

void ClipPlayer::Sample(float time) {
    if (Object* root = Root()) Clip().Apply(*root, time);
}

Object* ClipPlayer::Root() {
    if (target.Raw()) return target.Get(); // a target that is gone animates nothing
    return &Obj();
}

float ClipPlayer::WrappedTime() const {
    float d = mClip ? mClip->duration : 0;
    if (d <= 0) return 0;
    switch (wrap) {
    case WrapMode::Once:
    case WrapMode::Hold:
        return std::min(mTime, d);
    case WrapMode::Loop:
        return std::fmod(mTime, d);
    // One round trip lasts twice the length: with d 1 and mTime 1.25, the clip is shown at 0.75 on
    // its way back.
    case WrapMode::PingPong: {
        float t = std::fmod(mTime, 2 * d);
        return t > d ? 2 * d - t : t;
    }
    }
    return mTime;
}

void ClipPlayer::OnFrame() {
    if (!mPlaying) return;
    float dt = Engine::Get().GetClock().Delta();
    if (mWait > 0) {
        mWait -= dt;
        if (mWait > 0) return;
        // With 0.01 s left to wait and a frame of 0.016 s, the clip gets 0.006 s.
        dt = -mWait; // the part of this frame after the delay
        mWait = 0;
    }
    mTime += dt;
    const AnimationClip& clip = Clip();
    Object* root = Root();
    if (!root) {
        // A vanished target stops playback without raising onFinished.
        mPlaying = false;
        return;
    }
    bool ended = wrap == WrapMode::Once && mTime >= clip.duration - kEndSlack;
    if (ended) {
        // A zero-length clip shows its end values; Apply puts any clip there past its end.
        clip.Apply(*root, clip.duration > 0 ? clip.duration : 1);
        // Cleared before the event, so a handler that calls Play again is not undone.
        mPlaying = false;
        onFinished.Invoke();
        return;
    }
    if (clip.duration <= 0) {
        clip.Apply(*root, 1);
        return;
    }
    clip.Apply(*root, WrappedTime());
}

} // namespace hv
