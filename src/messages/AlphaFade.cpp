/*
 * Moves a linear factor between 0 and 1 frame by frame and derives the group's alpha from it. Play
 * sets only direction and running flag, so a reversal continues from the current factor; OnFrame
 * advances it and Show writes the alpha.
 */
#include "messages/AlphaFade.h"

#include "engine/Engine.h"

#include <algorithm>

namespace hv {

void AlphaFade::Describe(Class<AlphaFade>& c) {
    c.Field("from", &AlphaFade::from);
    c.Field("to", &AlphaFade::to);
    c.Field("duration", &AlphaFade::duration);
    c.Field("playOnEnable", &AlphaFade::playOnEnable);
    c.Field("group", &AlphaFade::group);
    c.Field("onFinished", &AlphaFade::onFinished);
    c.Method("PlayForward", &AlphaFade::PlayForward);
    c.Method("PlayReverse", &AlphaFade::PlayReverse);
}
HV_COMPONENT(AlphaFade);

void AlphaFade::Play(bool forward) {
    mForward = forward;
    mPlaying = true;
}

void AlphaFade::OnEnabled() {
    if (!playOnEnable) return;
    mFactor = 0;
    Show();
    Play(true);
}

void AlphaFade::OnFrame() {
    if (!mPlaying) return;
    // A duration of zero or less gives a step of 1, which ends the fade in one frame.
    float step = duration > 0 ? Engine::Get().GetClock().UnscaledDelta() / duration : 1;
    mFactor = std::clamp(mFactor + (mForward ? step : -step), 0.0f, 1.0f);
    Show();
    if (mFactor > 0 && mFactor < 1) return;
    // Cleared before the event, so a handler may start the next run from inside it.
    mPlaying = false;
    onFinished.Invoke();
}

void AlphaFade::Show() {
    auto target = group ? group : Get<CanvasGroup>();
    if (!target) return;
    // With from 1 and to 0, a factor of 0.5 eases to 0.75 and gives alpha 0.25.
    float eased = 1 - (1 - mFactor) * (1 - mFactor);
    target->SetAlpha(from + (to - from) * eased);
}

} // namespace hv
