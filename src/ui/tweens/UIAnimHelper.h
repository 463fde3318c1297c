#pragma once
// Connects a UI object to the Animator beside it: sets the bools "on", "instant" and "disabled" and fires the
// triggers "hover", "press" and "idle" from code and from template-bound pointer events, and relays the entry into
// named states to other animators (AnimatorMessagesToSend). A controller calls the state hooks from its states:
//
//   <State name="TurnOff" clip="Hide" onEnter="UIAnimHelper.StateEntered_TURNOFF"/>
//
// Contract: without an Animator on its object the helper removes itself when created, and every call does nothing.
// "on" is set to `setAnimatorOnAtStart` when created and each time the helper is switched on again.
#include "engine/Registry.h"
#include "ui/tweens/AnimHelperMessageData.h"
#include <string>
#include <vector>

namespace hv {

class Animator;

class UIAnimHelper : public Component {
public:
    using AnimatorStates = AnimHelperMessageData::AnimatorStates;
    static inline const std::string hoverTrigger = "hover";
    static inline const std::string pressTrigger = "press";
    static inline const std::string idleTrigger = "idle";
    static inline const std::string onParameter = "on";
    static inline const std::string instantParameter = "instant";
    static inline const std::string disabledParameter = "disabled";
    static void Describe(Class<UIAnimHelper>& c);

    bool setAnimatorOnAtStart = true;
    bool usesInstantTransitions = false;
    bool usingWui = false;
    Ref<Animator> _animator;
    std::vector<AnimHelperMessageData> AnimatorMessagesToSend;

    void OnCreated() override;
    void OnEnabled() override;

    void TurnOn() { SetBool(onParameter, true); }
    void TurnOff() { SetBool(onParameter, false); }
    void SetAnimatorBoolOnAtStart(bool value) { SetBool(onParameter, value); }
    void SetAnimatorInstantBoolAtStart(bool value) { SetBool(instantParameter, value); }
    void SetAnimatorDisabledState(bool value) { SetBool(disabledParameter, value); }
    void SetAnimatorBoolTrue(const std::string& parameterName) { SetBool(parameterName, true); }
    void SetAnimatorBoolFalse(const std::string& parameterName) { SetBool(parameterName, false); }

    virtual void StateEntered_ON() { CheckForAndSendAnimatorMessages(AnimatorStates::_On); }
    virtual void StateExited_ON() {}
    virtual void StateEntered_SELECTED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Selected); }
    virtual void StateExited_SELECTED() {}
    virtual void StateEntered_OFF() { CheckForAndSendAnimatorMessages(AnimatorStates::_Off); }
    virtual void StateExited_OFF() {}
    virtual void StateEntered_DESELECTED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Deselected); }
    virtual void StatExited_DESELECTED() {}
    virtual void StateEntered_TURNON() { CheckForAndSendAnimatorMessages(AnimatorStates::_TurnOn); }
    virtual void StateExited_TURNON() {}
    virtual void StateEntered_TURNOFF() { CheckForAndSendAnimatorMessages(AnimatorStates::_TurnOff); }
    virtual void StateExited_TURNOFF() {}
    virtual void OnHoverIn() { Trigger(hoverTrigger); }
    virtual void OnHoverOut() { Trigger(idleTrigger); }
    virtual void OnPress() { Trigger(pressTrigger); }
    virtual void OnRelease() { Trigger(idleTrigger); }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Plays the shared click burst where the control was pressed, when a burst manager is in use.
    virtual void OnClicked();

    void StateEntered_DISABLED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Disabled); }
    void StateExited_DISABLED() {}
    void StateEntered_ENABLED() { CheckForAndSendAnimatorMessages(AnimatorStates::_Enabled); }
    void StateExited_ENABLED() {}
    void StateEntered_ATTENTION() { CheckForAndSendAnimatorMessages(AnimatorStates::_Attention); }
    void StateExited_ATTENTION() {}
    void StateEntered_NOTATTENTION() { CheckForAndSendAnimatorMessages(AnimatorStates::_NotAttention); }
    void StateExited_NOTATTENTION() {}

    void CheckForAndSendAnimatorMessages(AnimatorStates stateEntered);

protected:
    void SetBool(const std::string& name, bool value);
    void Trigger(const std::string& name);
};

} // namespace hv
