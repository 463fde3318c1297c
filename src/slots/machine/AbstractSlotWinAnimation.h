#pragma once
// A win presentation on top of a machine that tells its one listener when it has finished, so that the game can
// release what it held during the spin.
#include "base/EnumNames.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

enum class SlotWinAnimationState { None = 0, Triggered = 1, Animating = 2, Complete = 3 };
HV_ENUM_NAMES(SlotWinAnimationState, None, Triggered, Animating, Complete)

class ISlotWinAnimationListener {
public:
    virtual ~ISlotWinAnimationListener() = default;
    virtual void AnimationState(SlotWinAnimationState state) = 0;
};

class AbstractSlotWinAnimation : public Component {
public:
    static void Describe(Class<AbstractSlotWinAnimation>& c) {}
    /// The listener is a component implementing ISlotWinAnimationListener.
    void RegisterSlotWinListener(Ref<Component> listener) { mSlotWinAnimationListener = listener; }

    virtual void StartWinAnimation(double winAmount) = 0;
    virtual void StopWinAnimation() = 0;
    virtual void StartBigWinAnimation() = 0;
    virtual void StopBigWinAnimation() = 0;
    virtual void StopAllAnimation() = 0;

protected:
    void Tell(SlotWinAnimationState state) {
        if (auto* listener = dynamic_cast<ISlotWinAnimationListener*>(mSlotWinAnimationListener.Get()))
            listener->AnimationState(state);
    }
    Ref<Component> mSlotWinAnimationListener;
};

} // namespace hv
