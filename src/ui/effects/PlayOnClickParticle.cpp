/*
 * Taps go to the shared burst manager, while each state hook passes its own state to
 * CheckForAndSendAnimatorMessages. That method sets the bools of the matching records. The
 * object's own particle system is looked up only to decide whether the component stays; nothing
 * here plays it.
 */
#include "ui/effects/PlayOnClickParticle.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "ui/effects/UIClickParticleManager.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void PlayOnClickParticle::Describe(Class<PlayOnClickParticle>& c) {
    c.Field("AnimatorMessagesToSend", &PlayOnClickParticle::AnimatorMessagesToSend);
    c.Method("OnClicked", &PlayOnClickParticle::OnClicked);
    c.Method("StateEntered_ON", &PlayOnClickParticle::StateEntered_ON);
    c.Method("StateEntered_TURNON", &PlayOnClickParticle::StateEntered_TURNON);
    c.Method("StateEntered_TURNOFF", &PlayOnClickParticle::StateEntered_TURNOFF);
    c.Method("StateEntered_OFF", &PlayOnClickParticle::StateEntered_OFF);
    c.Method("StateEntered_SELECTED", &PlayOnClickParticle::StateEntered_SELECTED);
    c.Method("StateEntered_DESELECTED", &PlayOnClickParticle::StateEntered_DESELECTED);
    c.Method("StateEntered_DISABLED", &PlayOnClickParticle::StateEntered_DISABLED);
    c.Method("StateEntered_ENABLED", &PlayOnClickParticle::StateEntered_ENABLED);
    c.Method("StateEntered_ATTENTION", &PlayOnClickParticle::StateEntered_ATTENTION);
    c.Method("StateEntered_NOTATTENTION", &PlayOnClickParticle::StateEntered_NOTATTENTION);
}
HV_COMPONENT(PlayOnClickParticle);

void PlayOnClickParticle::OnCreated() {
    _animator = Get<ParticleSystem>();
    if (!_animator) Destroy(Ref<Component>(this));
}

void PlayOnClickParticle::OnClicked() {
    // The manager is looked up at each tap, so one created later is found; without one the tap
    // does nothing.
    if (auto manager = UIClickParticleManager::Instance()) manager->PlayParticleSystemAtTouchPos(TouchPointOn(Obj()));
}

void PlayOnClickParticle::CheckForAndSendAnimatorMessages(AnimatorStates state) {
    // Looping over a copy keeps the iteration valid should SetBool lead to a change of the list.
    // Several records may match one state and are sent in list order; those without an animator
    // are skipped.
    auto messages = AnimatorMessagesToSend;
    for (auto& m : messages)
        if (m._stateToSendMessage == state && m.animator) m.animator->SetBool(m.paramter, m.boolValue);
}

} // namespace hv
