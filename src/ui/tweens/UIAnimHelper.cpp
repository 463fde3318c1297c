/*
 * Drives the Animator on its own object and passes state entries on to other animators. Control
 * comes in from two sides: code and template events set bools and triggers through SetBool and
 * Trigger, while the animator's controller calls the state hooks, which search
 * `AnimatorMessagesToSend` for entries with the matching state. OnCreated has to find the Animator
 * before the first side has any effect; the relay uses the animators named in the messages
 * instead.
 */
#include "ui/tweens/UIAnimHelper.h"
#include "engine/anim/Animator.h"
#include "ui/effects/UIClickParticleManager.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void UIAnimHelper::Describe(Class<UIAnimHelper>& c) {
    // Templates and controllers refer to members by the strings given here, so changing a string
    // breaks the bindings that use it even though the code still builds.
    c.Field("setAnimatorOnAtStart", &UIAnimHelper::setAnimatorOnAtStart);
    c.Field("usesInstantTransitions", &UIAnimHelper::usesInstantTransitions);
    c.Field("usingWui", &UIAnimHelper::usingWui);
    c.Field("AnimatorMessagesToSend", &UIAnimHelper::AnimatorMessagesToSend);
    c.Method("TurnOn", &UIAnimHelper::TurnOn);
    c.Method("TurnOff", &UIAnimHelper::TurnOff);
    c.Method("SetAnimatorBoolOnAtStart", &UIAnimHelper::SetAnimatorBoolOnAtStart);
    c.Method("SetAnimatorInstantBoolAtStart", &UIAnimHelper::SetAnimatorInstantBoolAtStart);
    c.Method("SetAnimatorDisabledState", &UIAnimHelper::SetAnimatorDisabledState);
    c.Method("SetAnimatorBoolTrue", &UIAnimHelper::SetAnimatorBoolTrue);
    c.Method("SetAnimatorBoolFalse", &UIAnimHelper::SetAnimatorBoolFalse);
    c.Method("OnHoverIn", &UIAnimHelper::OnHoverIn);
    c.Method("OnHoverOut", &UIAnimHelper::OnHoverOut);
    c.Method("OnPress", &UIAnimHelper::OnPress);
    c.Method("OnRelease", &UIAnimHelper::OnRelease);
    c.Method("OnSelect", &UIAnimHelper::OnSelect);
    c.Method("OnDeselect", &UIAnimHelper::OnDeselect);
    c.Method("OnClicked", &UIAnimHelper::OnClicked);
    c.Method("StateEntered_ON", &UIAnimHelper::StateEntered_ON);
    c.Method("StateExited_ON", &UIAnimHelper::StateExited_ON);
    c.Method("StateEntered_SELECTED", &UIAnimHelper::StateEntered_SELECTED);
    c.Method("StateExited_SELECTED", &UIAnimHelper::StateExited_SELECTED);
    c.Method("StateEntered_OFF", &UIAnimHelper::StateEntered_OFF);
    c.Method("StateExited_OFF", &UIAnimHelper::StateExited_OFF);
    c.Method("StateEntered_DESELECTED", &UIAnimHelper::StateEntered_DESELECTED);
    c.Method("StatExited_DESELECTED", &UIAnimHelper::StatExited_DESELECTED);
    c.Method("StateEntered_TURNON", &UIAnimHelper::StateEntered_TURNON);
    c.Method("StateExited_TURNON", &UIAnimHelper::StateExited_TURNON);
    c.Method("StateEntered_TURNOFF", &UIAnimHelper::StateEntered_TURNOFF);
    c.Method("StateExited_TURNOFF", &UIAnimHelper::StateExited_TURNOFF);
    c.Method("StateEntered_DISABLED", &UIAnimHelper::StateEntered_DISABLED);
    c.Method("StateEntered_ENABLED", &UIAnimHelper::StateEntered_ENABLED);
    c.Method("StateEntered_ATTENTION", &UIAnimHelper::StateEntered_ATTENTION);
    c.Method("StateEntered_NOTATTENTION", &UIAnimHelper::StateEntered_NOTATTENTION);
}
HV_COMPONENT(UIAnimHelper);

void UIAnimHelper::OnCreated() {
    _animator = Get<Animator>();
    if (!_animator) {
        Destroy(Ref<Component>(this));
        return;
    }
    SetBool(onParameter, setAnimatorOnAtStart);
    // Copied to the animator only here: changing `usesInstantTransitions` later has no effect by
    // itself, and SetAnimatorInstantBoolAtStart has to be called.
    SetBool(instantParameter, usesInstantTransitions);
}

// Overwrites what TurnOn or TurnOff set last: a helper that was turned off, disabled and enabled
// again goes back to on if `setAnimatorOnAtStart` is true. The other bools are not touched.
void UIAnimHelper::OnEnabled() { SetBool(onParameter, setAnimatorOnAtStart); }

// TurnOn, TurnOff and the SetAnimator methods of this class all come through here, so this one
// check covers calls made before OnCreated has run or after it found no Animator.
void UIAnimHelper::SetBool(const std::string& name, bool value) {
    if (_animator) _animator->SetBool(name, value);
}

void UIAnimHelper::Trigger(const std::string& name) {
    if (_animator) _animator->SetTrigger(name);
}

void UIAnimHelper::OnClicked() {
    if (auto manager = UIClickParticleManager::Instance()) manager->PlayParticleSystemAtTouchPos(TouchPointOn(Obj()));
}

// Applies every entry for the state in list order, so if two of them set the same parameter on one
// animator, the later one wins. Entries whose animator is unset are skipped. Looping over the list
// itself would leave invalid iterators if it changed during a SetBool; with the copy, an entry
// added meanwhile first counts at the next state entry.
void UIAnimHelper::CheckForAndSendAnimatorMessages(AnimatorStates stateEntered) {
    auto messages = AnimatorMessagesToSend; // a relay may change the list
    for (auto& m : messages)
        if (m._stateToSendMessage == stateEntered && m.animator) m.animator->SetBool(m.paramter, m.boolValue);
}

} // namespace hv
