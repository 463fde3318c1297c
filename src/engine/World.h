#pragma once
// The world: every live scene object, the scene that is loaded, and the per-frame steps.
//
// One frame: fixed steps, first-frame steps of new components, frame steps, tasks, late steps, (the engine lays
// out and draws), end-of-frame tasks and steps, then pending destructions take effect and freed memory goes.
#include "engine/Callback.h"
#include "engine/Object.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Component;
class Scheduler;

class World {
public:
    explicit World(Scheduler& scheduler);
    ~World();

    /// A new root object in the current scene.
    Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    std::vector<Ref<Object>> Roots() const;
    Ref<Object> FindRoot(std::string_view name) const;
    /// The first active object anywhere with this name (depth first, roots in order).
    Ref<Object> FindAnywhere(std::string_view name) const;
    Ref<Object> FindByTag(std::string_view tag) const;
    template <class T> Ref<T> FindComponent(bool includeInactive = false) const {
        for (auto& r : mRoots)
            if (auto t = r->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    /// Destroys every root that is not persistent (the hooks run now). Used by scene loads.
    void ClearScene();
    void DestroyAll();

    // Steps, called by the engine in this order.
    void RunFixed();
    void RunFirstFrames();
    void RunFrame();
    void RunLateFrame();
    void RunEndOfFrame(); // end-of-frame steps, destructions, freeing
    void NotifyFocus(bool focused);

    /// Runs fn, logging an exception with the component's object instead of letting it escape.
    static void Guard(const Component* c, const char* step, const std::function<void()>& fn);

    // For Object and Component.
    void Adopt(std::unique_ptr<Object> root);
    std::unique_ptr<Object> Release(Object* root);
    void QueueDestroy(Object* o);
    void QueueDestroy(Component* c);
    void Bury(std::unique_ptr<Object> o);
    void Bury(std::unique_ptr<Component> c);
    void Enqueue(Component* c);
    Scheduler& Tasks() { return mScheduler; }

    size_t ObjectCount() const;
    /// Set by anything that changes what is shown; cleared by the engine after it draws.
    bool IsDirty() const { return mDirty; }
    void MarkDirty() {
        mDirty = true;
        ++mChanges;
    }
    void ClearDirty() { mDirty = false; }
    /// Counts every MarkDirty: equal counts mean nothing shown has changed in between.
    uint64_t Changes() const { return mChanges; }

private:
    void RunList(std::vector<Ref<Component>>& list, int skipBit, void (Component::*step)(), const char* name);
    void FlushDestroys();

    Scheduler& mScheduler;
    std::vector<std::unique_ptr<Object>> mRoots;
    std::vector<Ref<Component>> mNew, mFrame, mLate, mFixed, mEnd;
    std::vector<Ref<Object>> mDestroyObjects;
    std::vector<Ref<Component>> mDestroyComponents;
    std::vector<std::unique_ptr<Object>> mGraveObjects;
    std::vector<std::unique_ptr<Component>> mGraveComponents;
    bool mDirty = true;
    uint64_t mChanges = 0;
};

} // namespace hv
