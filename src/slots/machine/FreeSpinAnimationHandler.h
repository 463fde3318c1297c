#pragma once
// The win of a bonus spin: the amount scales in with a sound, and the listener hears Complete when the scale
// tween has ended (the scene binds the tween's end to AnimationComplete). A win of 0 shows nothing.
#include "slots/machine/AbstractSlotWinAnimation.h"
#include <string>

namespace hv {

class Label;
class Tween;

class FreeSpinAnimationHandler final : public AbstractSlotWinAnimation {
public:
    static void Describe(Class<FreeSpinAnimationHandler>& c);

    void StartWinAnimation(double winAmount) override;
    void StopWinAnimation() override {}
    void StartBigWinAnimation() override {}
    void StopBigWinAnimation() override {}
    void StopAllAnimation() override {}
    void AnimationComplete() { Tell(SlotWinAnimationState::Complete); }
    void OnDestroyed() override { mSlotWinAnimationListener = nullptr; }

    Ref<Label> lblWinAmount;
    Ref<Tween> tweenScaleWinAmount;
    std::string audioSource;
};

} // namespace hv
