#pragma once
// A particle system that behaves like an animator helper: a tap plays the shared click burst at the control, and
// the state hooks relay bools to other animators (AnimatorMessagesToSend). Without a ParticleSystem on its object it
// removes itself when created.
#include "engine/Registry.h"
#include "ui/tweens/AnimHelperMessageData.h"
#include <vector>

namespace hv {

class ParticleSystem;

class PlayOnClickParticle : public Component {
public:
    using AnimatorStates = AnimHelperMessageData::AnimatorStates;
    static void Describe(Class<PlayOnClickParticle>& c);

    bool setAnimatorOnAtStart = true;
    bool usesInstantTransitions = false;
    bool usingWui = false;
    Ref<ParticleSystem> _animator;
    std::vector<AnimHelperMessageData> AnimatorMessagesToSend;

    void OnCreated() override;
    virtual void OnClicked();
    virtual void StateEntered_ON() { CheckForAndSendAnimatorMessages(AnimatorStates::_On); }
    virtual void StateEntered_TURNON() { CheckForAndSendAnimatorMessages(AnimatorStates::_TurnOn); }
    virtual void StateEntered_TURNOFF() { CheckForAndSendAnimatorMessages(AnimatorStates::_TurnOff); }
    virtual void StateEntered_OFF() { CheckForAndSendAnimatorMessages(AnimatorStates::_Off); }
    virtual void StateEntered_SELECTED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Selected); }
    virtual void StateEntered_DESELECTED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Deselected); }
    void StateEntered_DISABLED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Disabled); }
    void StateEntered_ENABLED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Enabled); }
    void StateEntered_ATTENTION() { CheckForAndSendAnimatorMessages(AnimatorStates::_Attention); }
    void StateEntered_NOTATTENTION() { CheckForAndSendAnimatorMessages(AnimatorStates::_NotAttention); }
    void CheckForAndSendAnimatorMessages(AnimatorStates state);
};

} // namespace hv
