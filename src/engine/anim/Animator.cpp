/*
 * Runs the state machine of a shared controller for one component. The setters store values in
 * mValues, whose slots match the controller's parameters by index. Advance adds scaled time, shows
 * the clip through ApplyClip, then takes transitions through Leave and Enter. Those two run
 * callbacks that may change this animator, so they return false once StillHere no longer holds,
 * and the caller stops there. Restart shows the entry state's clip at once but leaves its
 * callbacks to the next Advance.
 */
#include "engine/anim/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kEndSlack = 1e-4f; // float steps of 1/60 s must still reach an exit time of exactly 1
}

void Animator::Describe(Class<Animator>& c) {
    c.Field("controller", &Animator::controller);
    c.Field("speed", &Animator::speed);
}
HV_COMPONENT(Animator);

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    // PrepareValues compares sizes alone, so without this a new controller with as many parameters
    // as the old one would keep the old values.
    mValues.clear();
    PrepareValues();
    Restart();
}

void Animator::PrepareValues() {
    if (!controller || mValues.size() == controller->parameters.size()) return;
    mValues.clear();
    for (auto& p : controller->parameters)
        mValues.push_back(!p.trigger && p.initial);
}

// Bools keep their values here while triggers are cleared. Raising mChanges tells a Call still on
// the stack that its state is gone.
void Animator::Restart() {
    mState = -1;
    mTime = 0;
    if (!controller) return;
    for (size_t i = 0; i < mValues.size(); ++i)
        if (controller->parameters[i].trigger) mValues[i] = false;
    mState = controller->entry;
    ++mChanges;
    ApplyClip();
    mPendingEnter = true;
}

void Animator::OnCreated() {
    // Parameters set while the object was still inactive are kept.
    PrepareValues();
    Restart();
}

void Animator::OnEnabled() {
    // The first enabling restarts nothing, since OnCreated has its own Restart.
    if (!mWasDisabled) return;
    mWasDisabled = false;
    Restart();
}

void Animator::OnDisabled() { mWasDisabled = true; }

void Animator::OnFrame() { Advance(Engine::Get().GetClock().Delta()); }

// Gives the index into mValues, or -1 for an unknown name or the wrong kind. Sizing the values
// first lets code set parameters before OnCreated has run.
int Animator::Parameter(std::string_view name, bool trigger) {
    PrepareValues();
    int p = controller ? controller->FindParameter(name) : -1;
    if (p < 0) {
        LogWarning("anim", "'{}': the animator has no parameter '{}'", Name(), name);
        return -1;
    }
    if (controller->parameters[static_cast<size_t>(p)].trigger != trigger) {
        LogWarning("anim", "'{}': '{}' is not a {}", Name(), name, trigger ? "trigger" : "bool");
        return -1;
    }
    return p;
}

bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Parameter(name, false); p >= 0) mValues[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int p = controller ? controller->FindParameter(name) : -1;
    // The size test gives false while the values have not been sized yet.
    return p >= 0 && static_cast<size_t>(p) < mValues.size() && mValues[static_cast<size_t>(p)];
}

void Animator::SetTrigger(std::string_view name) {
    if (int p = Parameter(name, true); p >= 0) mValues[static_cast<size_t>(p)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int p = Parameter(name, true); p >= 0) mValues[static_cast<size_t>(p)] = false;
}

const AnimatorController::State* Animator::Current() const {
    if (!controller || mState < 0) return nullptr;
    return &controller->states[static_cast<size_t>(mState)];
}

const std::string& Animator::StateName() const {
    static const std::string none;
    auto* s = Current();
    return s ? s->name : none;
}

// A state without a clip, or with one of zero length, counts as fully played, so an exit time of 1
// holds at once. A looping clip of 0.5 s gives 2.5 after 1.25 s.
float Animator::NormalizedTime() const {
    auto* s = Current();
    if (!s || s->clip < 0) return 1;
    float d = controller->clips[static_cast<size_t>(s->clip)].duration;
    return d > 0 ? mTime / d : 1;
}

void Animator::ApplyClip() {
    auto* s = Current();
    if (!s || s->clip < 0) return;
    const AnimationClip& clip = controller->clips[static_cast<size_t>(s->clip)];
    float d = clip.duration;
    // mTime itself is not wrapped. With d 0.5 and mTime 0.6, a loop shows 0.1 and a single run
    // stays at 0.5; reversed, these become 0.4 and 0.
    float t = d <= 0 ? 0 : (s->loop ? std::fmod(mTime, d) : std::min(mTime, d));
    if (s->reverse) t = d - t;
    std::vector<std::string> missing;
    // Names are collected until the first report; after that missing stays empty and nothing more
    // is logged.
    clip.Apply(Obj(), t, mReportedMissing ? nullptr : &missing);
    if (missing.empty()) return;
    mReportedMissing = true;
    LogError("anim", "'{}': clip '{}' of {} names no object '{}'", Name(), clip.name, controller->source, missing[0]);
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    if (t.from >= 0 && t.from != mState) return false;
    if (t.from < 0 && t.to == mState) return false;
    for (auto& c : t.conditions)
        if (mValues[static_cast<size_t>(c.parameter)] != c.value) return false;
    return t.exitTime < 0 || NormalizedTime() >= t.exitTime - kEndSlack;
}

int Animator::NextTransition() const {
    auto& all = controller->transitions;
    for (size_t i = 0; i < all.size(); ++i)
        if (Holds(all[i])) return static_cast<int>(i);
    return -1;
}

// Comparing the count and not mState also catches a callback that jumped back into the same state.
bool Animator::StillHere(uint64_t changes) const {
    Ref<Animator> self(const_cast<Animator*>(this));
    return self && IsActiveAndEnabled() && controller && mChanges == changes;
}

bool Animator::Call(const std::vector<AnimatorController::Binding>& bindings, const std::string& state) {
    uint64_t changes = mChanges;
    for (auto& b : bindings) {
        Component* target = nullptr;
        for (auto& c : Obj().Components())
            if (b.cls->isInstance(c.get()) && c->IsActiveAndEnabled()) {
                target = c.get();
                // Ends the walk over the components before the callback runs, so the callback may
                // change that list.
                break;
            }
        if (!target) continue;
        auto invoke = b.method->invoke;
        World::Guard(target, b.text.c_str(), [&] { invoke(target, Args{Value(state)}); });
        if (!StillHere(changes)) return false;
    }
    return true;
}

bool Animator::Leave() {
    auto* s = Current();
    if (!s) return true;
    std::string name = s->name; // a callback may replace the controller
    uint64_t changes = mChanges;
    if (!Call(s->onExit, name)) return false;
    onStateExited.Invoke(name);
    return StillHere(changes);
}

bool Animator::Enter(int state) {
    mState = state;
    mTime = 0;
    ++mChanges;
    // Shown before the callbacks, so they find the new state's first values in place.
    ApplyClip();
    std::string name = Current()->name;
    uint64_t changes = mChanges;
    if (!Call(Current()->onEnter, name)) return false;
    onStateEntered.Invoke(name);
    return StillHere(changes);
}

bool Animator::Play(std::string_view state) {
    int to = controller ? controller->FindState(state) : -1;
    if (to < 0) {
        LogWarning("anim", "'{}': the animator has no state '{}'", Name(), state);
        return false;
    }
    // Holds the states and bindings that Leave and Enter walk through, should a callback replace
    // the controller.
    auto keep = controller;
    // Before its first frame the entry state was never announced, so it is not left either.
    bool announced = !mPendingEnter;
    mPendingEnter = false;
    // Still true when a callback on the way out took over: the state exists, but the animator
    // stays where that callback put it.
    if (announced && !Leave()) return true;
    Enter(to);
    return true;
}

void Animator::Advance(float seconds) {
    auto keep = controller; // callbacks may replace it while its states are in use
    auto* s = Current();
    if (!s) return;
    if (mPendingEnter) {
        // Cleared before the callbacks, so a Play from one of them leaves this state in the usual
        // way.
        mPendingEnter = false;
        std::string name = s->name;
        uint64_t changes = mChanges;
        if (!Call(s->onEnter, name)) return;
        onStateEntered.Invoke(name);
        if (!StillHere(changes)) return;
    }
    mTime += seconds * speed * Current()->speed;
    ApplyClip();
    // Two states whose transitions both hold would swap forever without the limit; what is left
    // waits for the next frame. Enter sets mTime to 0, so time beyond the exit point is not
    // carried over.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        int t = NextTransition();
        if (t < 0) return;
        const auto& tr = controller->transitions[static_cast<size_t>(t)];
        // Used up before the callbacks run, so a trigger that one of them sets again survives for
        // a later transition.
        for (auto& c : tr.conditions)
            if (controller->parameters[static_cast<size_t>(c.parameter)].trigger)
                mValues[static_cast<size_t>(c.parameter)] = false;
        int to = tr.to;
        if (!Leave() || !Enter(to)) return;
    }
}

} // namespace hv
