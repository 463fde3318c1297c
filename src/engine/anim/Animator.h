#pragma once
// Runs an AnimatorController on its object: one current state whose clip plays on the frame clock, bool
// parameters and triggers set from code, and transitions taken when their conditions hold.
//
//   <Animator controller="anim/Popup"/>          then from code: animator->SetBool("on", true);
//
// Contract:
// - Created (or enabled again after being disabled): the entry state is entered and its clip shows its first
//   values at once. Parameters keep their values across disable and enable; triggers are cleared.
// - Each frame: the state's clip advances by the frame time × speed, then transitions are tried (any-state ones
//   first, then the current state's, in file order) until none applies, at most kMaxHops a frame. An any-state
//   transition never re-enters the state that is current.
// - Leaving a state: its onExit callbacks, then onStateExited; entering one: the clip's first values, its onEnter
//   callbacks, then onStateEntered. A callback may destroy the object, disable the animator or jump elsewhere
//   with Play(): the animator then stops where it is for this frame.
// - Unknown parameter names are logged as warnings and ignored, as is everything without a controller.
#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Animator : public Component {
public:
    static constexpr int kMaxHops = 8;
    static void Describe(Class<Animator>& c);

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;

    /// Replaces the controller; parameters take its initial values and the entry state is entered.
    void SetController(std::shared_ptr<const AnimatorController> c);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// The current state's name ("" without a controller).
    const std::string& StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    /// How much of the state's clip has played: 0 at entry, 1 at its end (more for a looping clip).
    float NormalizedTime() const;
    /// Goes to a state now, as a transition would (before the first frame, without leaving the entry state,
    /// whose entry was not announced yet). False for an unknown state.
    bool Play(std::string_view state);
    /// Advances by `seconds` (scaled by speed) and takes transitions; the frame step calls it.
    void Advance(float seconds);

    Event<const std::string&> onStateEntered, onStateExited;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    const AnimatorController::State* Current() const;
    void Restart();
    void ApplyClip();
    bool StillHere(uint64_t changes) const;
    int NextTransition() const;
    bool Holds(const AnimatorController::Transition& t) const;
    /// False when a callback destroyed or stopped this animator, or moved it to another state.
    bool Enter(int state);
    bool Leave();
    bool Call(const std::vector<AnimatorController::Binding>& bindings, const std::string& state);
    int Parameter(std::string_view name, bool trigger);
    /// Sizes the values to the controller's parameters, at their initial values, unless they fit already.
    void PrepareValues();

    std::vector<bool> mValues;
    int mState = -1;
    float mTime = 0;
    bool mPendingEnter = false; // the entry state's callbacks wait for the first frame
    bool mWasDisabled = false;
    bool mReportedMissing = false;
    uint64_t mChanges = 0; // counts state changes, so a callback's own jump can be seen
};

} // namespace hv
