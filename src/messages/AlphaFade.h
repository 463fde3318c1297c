#pragma once
// A fade of a canvas group's alpha between `from` and `to` over `duration` seconds of unscaled time, eased out.
// PlayForward runs towards `to`, PlayReverse back towards `from`, each from wherever the fade is; onFinished fires
// when either end is reached. With `playOnEnable` it starts forwards from `from` when enabled.
//
// It stands in for the widget tweens (TweenAlpha, with the same members) until they land; the templates of this
// folder then name that class and this file goes.
#include "engine/Callback.h"
#include "engine/Registry.h"
#include "engine/Ui.h"

namespace hv {

class AlphaFade : public Component {
public:
    static void Describe(Class<AlphaFade>& c);

    float from = 1;
    float to = 0;
    float duration = 0.25f;
    bool playOnEnable = false;
    Ref<CanvasGroup> group; // the group on this object when empty
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    bool IsPlaying() const { return mPlaying; }
    bool IsForward() const { return mForward; }
    float Factor() const { return mFactor; }

    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show();
    float mFactor = 0;
    bool mForward = true;
    bool mPlaying = false;
};

} // namespace hv
