/*
 * Owns the root objects and takes components through their steps. Enqueued components wait in mNew
 * until RunFirstFrames starts them and puts them on the step lists, which RunList walks and
 * prunes. Destruction has two stages: requests queue up until FlushDestroys carries them out, and
 * what is buried keeps its memory until RunEndOfFrame or DestroyAll empties the grave lists. Steps
 * and hooks called from here go through Guard, so one that throws is logged and the others still
 * run.
 */
#include "engine/World.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/draw/FrameProfile.h"
#include <algorithm>

namespace hv {

World::World(Scheduler& scheduler) : mScheduler(scheduler) {}

// Destroying explicitly lets the hooks run while the lists they may write to still exist.
World::~World() { DestroyAll(); }

Ref<Object> World::Create(std::string name, Ref<Object> parent) {
    auto o = std::make_unique<Object>(std::move(name));
    Object* raw = o.get();
    // Joins the roots before SetParent, so the object already has an owner when it is moved under
    // its parent.
    mRoots.push_back(std::move(o));
    if (parent) raw->SetParent(parent);
    MarkDirty();
    return raw;
}

std::vector<Ref<Object>> World::Roots() const {
    std::vector<Ref<Object>> out;
    for (auto& r : mRoots)
        if (!r->IsDestroying()) out.emplace_back(r.get());
    return out;
}

Ref<Object> World::FindRoot(std::string_view name) const {
    for (auto& r : mRoots)
        if (r->Name() == name && !r->IsDestroying()) return r.get();
    return nullptr;
}

Ref<Object> World::FindAnywhere(std::string_view name) const {
    for (auto& r : mRoots) {
        // An inactive root hides its whole subtree from the search, not just itself.
        if (r->IsDestroying() || !r->ActiveSelf()) continue;
        if (r->Name() == name) return r.get();
        if (auto f = r->FindDeep(name, false)) return f;
    }
    return nullptr;
}

Ref<Object> World::FindByTag(std::string_view tag) const {
    std::vector<const Object*> stack;
    // The stack pops from its end, so roots and children are pushed in reverse. Roots A and B come
    // off as A, A's children, then B: depth first in tree order.
    for (auto it = mRoots.rbegin(); it != mRoots.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (o->IsDestroying() || !o->ActiveSelf()) continue;
        if (o->Tag() == tag) return const_cast<Object*>(o);
        for (size_t i = o->ChildCount(); i-- > 0;)
            stack.push_back(o->Child(i).Get());
    }
    return nullptr;
}

void World::ClearScene() {
    // Gathered before anything is destroyed, because hooks may add or remove roots and that would
    // invalidate a walk over mRoots.
    std::vector<Ref<Object>> doomed;
    for (auto& r : mRoots)
        if (!r->mPersistent) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        DestroyNow(d);
}

void World::DestroyAll() {
    std::vector<Ref<Object>> all;
    all.reserve(mRoots.size());
    for (auto& r : mRoots)
        all.emplace_back(r.get());
    for (auto& d : all)
        DestroyNow(d);
    mGraveObjects.clear();
    mGraveComponents.clear();
    // Also frees roots that a hook created during the loop, which are not in `all`.
    mRoots.clear();
}

void World::Guard(const Component* c, const char* step, const std::function<void()>& fn) {
    profile::Scope scope(c ? &typeid(*c) : nullptr, step);
    try {
        fn();
    } catch (const std::exception& e) {
        LogError("engine", "{} of '{}' failed: {}", step, c && c->mObject ? c->mObject->Name() : "?", e.what());
    } catch (...) {
        LogError("engine", "{} of '{}' failed", step, c && c->mObject ? c->mObject->Name() : "?");
    }
}

void World::Enqueue(Component* c) {
    // A component enabled, disabled and enabled again before the next RunFirstFrames is queued
    // once.
    if (c->mQueued) return;
    c->mQueued = true;
    mNew.emplace_back(c);
}

void World::RunFirstFrames() {
    // Components enabled during these first steps start next frame, after their SetAsset.
    auto fresh = std::move(mNew);
    // A moved-from vector has no guaranteed content, so it is emptied before hooks can enqueue
    // into it.
    mNew.clear();
    for (auto& r : fresh) {
        Component* c = r.Get();
        if (!c) continue;
        // Cleared before the hook, so that being enabled again during OnFirstFrame can queue the
        // component anew.
        c->mQueued = false;
        if (!c->IsActiveAndEnabled()) continue;
        if (!c->mStarted) {
            // Set before the call: a first step that throws is not tried again.
            c->mStarted = true;
            Guard(c, "OnFirstFrame", [c] { c->OnFirstFrame(); });
        }
        // OnFirstFrame may have destroyed its own component; a gone one must not join the lists.
        if (!r) continue;
        // mListed holds one bit per list. A component disabled and enabled again before RunList
        // pruned it is still listed, and the bit stops a second entry that would run its step
        // twice a frame.
        auto list = [c, &r](std::vector<Ref<Component>>& l, int bit) {
            if ((c->mSkip & bit) || (c->mListed & bit)) return;
            c->mListed |= bit;
            l.push_back(r);
        };
        list(mFrame, Component::kSkipFrame);
        list(mLate, Component::kSkipLate);
        list(mFixed, Component::kSkipFixed);
        list(mEnd, Component::kSkipEnd);
    }
}

void World::RunList(std::vector<Ref<Component>>& list, int skipBit, void (Component::*step)(), const char* name) {
    // With the length fixed and entries reached by index, anything appended during the pass waits
    // for the next one.
    size_t count = list.size();
    bool prune = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (!c || !c->IsActiveAndEnabled() || !c->mStarted) {
            prune = true;
            continue;
        }
        Guard(c, name, [c, step] { (c->*step)(); });
        // Tested after the call, so a component whose skip bit gets set during the step leaves the
        // list after that one run.
        if (c->mSkip & skipBit) prune = true;
    }
    if (!prune) return;
    // Drop the gone, the disabled (they come back through Enqueue) and those without this step.
    std::erase_if(list, [skipBit](const Ref<Component>& r) {
        Component* c = r.Get();
        bool drop = !c || !c->IsActiveAndEnabled() || (c->mSkip & skipBit);
        // Without clearing the bit, RunFirstFrames would take a re-enabled component for listed
        // and never add it back.
        if (drop && c) c->mListed &= ~skipBit;
        return drop;
    });
}

void World::RunFixed() { RunList(mFixed, Component::kSkipFixed, &Component::OnFixed, "OnFixed"); }
void World::RunFrame() { RunList(mFrame, Component::kSkipFrame, &Component::OnFrame, "OnFrame"); }
void World::RunLateFrame() { RunList(mLate, Component::kSkipLate, &Component::OnLateFrame, "OnLateFrame"); }

void World::RunEndOfFrame() {
    RunList(mEnd, Component::kSkipEnd, &Component::OnEndOfFrame, "OnEndOfFrame");
    FlushDestroys();
    // Emptied last, after the steps and destruction hooks have returned, so none of them loses the
    // memory it is still running on.
    mGraveComponents.clear();
    mGraveObjects.clear();
}

void World::NotifyFocus(bool focused) {
    // Collected first because a hook may change the tree; each reference is checked again before
    // its turn.
    std::vector<Ref<Component>> all;
    for (auto& r : mRoots)
        r->GetAllInChildren<Component>(all, false);
    for (auto& r : all) {
        Component* c = r.Get();
        if (!c) continue;
        // Losing focus gives OnAppPause(true), then OnAppFocus(false). Both share one Guard, so a
        // throw in the first skips the second for that component only.
        Guard(c, "OnAppFocus", [c, focused] {
            c->OnAppPause(!focused);
            c->OnAppFocus(focused);
        });
    }
}

void World::FlushDestroys() {
    // Hooks may destroy more: keep going until the lists are empty.
    while (!mDestroyObjects.empty() || !mDestroyComponents.empty()) {
        // The batch is moved out so that hooks queue into the member list, not the one being
        // walked; the outer loop picks those up.
        auto objects = std::move(mDestroyObjects);
        mDestroyObjects.clear();
        for (auto& o : objects)
            DestroyNow(o);
        auto comps = std::move(mDestroyComponents);
        mDestroyComponents.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            // Covers a component queued twice, or already gone along with its object.
            if (!c || c->mDestroyed) continue;
            c->StopTasks();
            if (c->mEnabledRun) {
                // Cleared ahead of the hook, so OnDisabled cannot be run a second time for the
                // same enabling.
                c->mEnabledRun = false;
                Guard(c, "OnDisabled", [c] { c->OnDisabled(); });
            }
            c->mDestroyed = true;
            c->mObject->mPartsKnown = false;
            if (c->mCreated) Guard(c, "OnDestroyed", [c] { c->OnDestroyed(); });
            c->Retire();
            auto& list = c->mObject->mComponents;
            // Looked up only after the hooks, which may have changed the component list.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Moving the pointer out leaves an empty slot, so the erase does not free the
                // component.
                Bury(std::move(*it));
                list.erase(it);
            }
        }
    }
}

void World::Adopt(std::unique_ptr<Object> root) { mRoots.push_back(std::move(root)); }

// Hands ownership to the caller, who must keep the result or the object is freed. Answers null
// when `root` is not among the roots.
std::unique_ptr<Object> World::Release(Object* root) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(), [root](auto& p) { return p.get() == root; });
    if (it == mRoots.end()) return nullptr;
    auto out = std::move(*it);
    mRoots.erase(it);
    return out;
}

void World::QueueDestroy(Object* o) {
    if (!o->IsDestroying()) mDestroyObjects.emplace_back(o);
}
// Queued without a check; FlushDestroys sorts out duplicates.
void World::QueueDestroy(Component* c) { mDestroyComponents.emplace_back(c); }
void World::Bury(std::unique_ptr<Object> o) { mGraveObjects.push_back(std::move(o)); }
void World::Bury(std::unique_ptr<Component> c) { mGraveComponents.push_back(std::move(c)); }

// Counts inactive objects and those waiting for destruction as well, but not buried ones. The
// explicit stack keeps deep trees off the call stack.
size_t World::ObjectCount() const {
    size_t n = 0;
    std::vector<const Object*> stack;
    stack.reserve(mRoots.size());
    for (auto& r : mRoots)
        stack.push_back(r.get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        ++n;
        for (size_t i = 0; i < o->ChildCount(); ++i)
            stack.push_back(o->Child(i).Get());
    }
    return n;
}

} // namespace hv
