#pragma once
// A scene's stack of pop-ups, keyed by the instance id of each pop-up's object and kept in the order the keys were
// first added. The top is the active entry added last; an entry that is deactivated and activated again keeps its
// place. After every push, re-activation, removal and pop, a visibility pass marks exactly the top entry visible and
// every other not, calling each entry's callback (also when its value did not change); merely deactivating runs no
// pass. All callers are on the main thread; the re-entrant lock keeps a callback that touches the stack safe.
#include "engine/Handle.h"
#include "engine/Log.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace hv {

template <class T> class CustomStack {
public:
    using OnStateChanged = std::function<void(bool isVisible, bool isActive)>;

    template <class U> struct StackItem {
        Ref<U> Handler;
        int Layer = 0;
        OnStateChanged OnStateChange;
        bool mIsActive = false;
        bool mIsVisible = false;
        bool IsActive() const { return mIsActive; }
        bool IsVisible() const { return mIsVisible; }
        void IsVisible(bool value) {
            mIsVisible = value;
            if (OnStateChange) OnStateChange(value, mIsActive);
        }
    };

    /// The number of active entries.
    int Count() const {
        return static_cast<int>(
            std::count_if(mCollection.begin(), mCollection.end(), [](auto& e) { return e.second.mIsActive; }));
    }
    void EnableHandler(int64_t instanceId, Ref<T> data, int layer, OnStateChanged stateChangeCB) {
        std::lock_guard lock(mLockObject);
        if (auto* item = Find(instanceId)) {
            item->mIsActive = true;
            VisibilityPass();
            return;
        }
        Push(instanceId, std::move(data), layer, std::move(stateChangeCB));
    }
    void DisableHandler(int64_t instanceId) {
        std::lock_guard lock(mLockObject);
        if (auto* item = Find(instanceId)) item->mIsActive = false;
    }
    bool RemoveHandler(int64_t instanceId) {
        std::lock_guard lock(mLockObject);
        auto removed = std::erase_if(mCollection, [&](auto& e) { return e.first == instanceId; }) > 0;
        VisibilityPass();
        return removed;
    }
    /// The pop-up of the top entry; nothing when no entry is active.
    Ref<T> Peek() {
        std::lock_guard lock(mLockObject);
        auto top = Top();
        return top == mCollection.rend() ? Ref<T>() : top->second.Handler;
    }
    /// Takes the top entry off and answers its pop-up; nothing when no entry is active.
    Ref<T> Pop() {
        Ref<T> handler;
        {
            std::lock_guard lock(mLockObject);
            auto top = Top();
            if (top != mCollection.rend()) {
                handler = top->second.Handler;
                mCollection.erase(std::next(top).base());
                LogDebug("app", "[CStack] Pop Count : {}", mCollection.size());
            }
        }
        std::lock_guard lock(mLockObject);
        VisibilityPass();
        return handler;
    }
    bool Contains(int64_t instanceId) const {
        return std::any_of(mCollection.begin(), mCollection.end(), [&](auto& e) { return e.first == instanceId; });
    }

private:
    using Entry = std::pair<int64_t, StackItem<T>>;

    StackItem<T>* Find(int64_t instanceId) {
        for (auto& e : mCollection)
            if (e.first == instanceId) return &e.second;
        return nullptr;
    }
    auto Top() {
        return std::find_if(mCollection.rbegin(), mCollection.rend(), [](auto& e) { return e.second.mIsActive; });
    }
    void Push(int64_t instanceId, Ref<T> data, int layer, OnStateChanged cb) {
        mCollection.push_back({instanceId, StackItem<T>{std::move(data), layer, std::move(cb), true, false}});
        LogDebug("app", "[CStack] Push Count : {}", mCollection.size());
        VisibilityPass();
    }
    void VisibilityPass() {
        auto top = Top();
        const int64_t visibleKey = top == mCollection.rend() ? -1 : top->first;
        // Over a copy of the keys: a callback may change the stack; it sees the change at the next pass.
        std::vector<int64_t> keys;
        keys.reserve(mCollection.size());
        for (auto& e : mCollection)
            keys.push_back(e.first);
        for (auto key : keys)
            if (auto* item = Find(key)) item->IsVisible(key == visibleKey);
    }

    std::vector<Entry> mCollection;
    std::recursive_mutex mLockObject;
};

} // namespace hv
