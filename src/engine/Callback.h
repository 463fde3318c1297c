#pragma once
// Callback<A...>: a target and a method, bound once. It compares equal to another binding of the same target and
// method, and does nothing once its target is gone, so a screen that closed is never called back.
// An answer that must still act after its screen has closed binds a shared owner instead (Callback::Owned).
// Event<A...>: an ordered list of callbacks; listeners added during an Invoke run from the next Invoke on.
#include "engine/Handle.h"
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hv {

template <class... A> class Callback {
public:
    Callback() = default;

    /// Binds a method of a scene object or component; silent once the target is destroyed.
    template <class T, class R, class... P>
        requires std::is_base_of_v<Handled, T>
    static Callback Bind(T* target, R (T::*method)(P...)) {
        Callback c;
        c.mTarget = static_cast<Handled*>(target)->Handle();
        c.mBound = true;
        c.SetKey(method);
        c.mKeyPtr = target;
        c.mFn = [target, method](auto&&... a) { (target->*method)(std::forward<decltype(a)>(a)...); };
        return c;
    }
    /// Binds a method of an object kept alive by the callback itself.
    template <class T, class R, class... P> static Callback Owned(std::shared_ptr<T> owner, R (T::*method)(P...)) {
        Callback c;
        c.SetKey(method);
        c.mKeyPtr = owner.get();
        c.mFn = [owner = std::move(owner), method](auto&&... a) {
            ((*owner).*method)(std::forward<decltype(a)>(a)...);
        };
        return c;
    }
    /// A plain function that is always alive. Two of them compare equal only if they share `key`.
    static Callback Function(std::function<void(A...)> fn, const void* key = nullptr) {
        Callback c;
        c.mFn = std::move(fn);
        c.mKeyPtr = key;
        return c;
    }

    bool IsAlive() const { return mFn && (!mBound || handles::Alive(mTarget)); }
    explicit operator bool() const { return IsAlive(); }
    void operator()(A... a) const {
        if (IsAlive()) mFn(std::forward<A>(a)...);
    }
    bool operator==(const Callback& o) const {
        return mKeyPtr == o.mKeyPtr && mKeyPtr != nullptr && mKeyType == o.mKeyType && mKey == o.mKey &&
               mTarget == o.mTarget;
    }

private:
    template <class M> void SetKey(M method) {
        static_assert(sizeof(M) <= sizeof(mKey));
        std::memcpy(mKey.data(), &method, sizeof(M));
        mKeyType = &typeid(M);
    }
    std::function<void(A...)> mFn;
    HandleId mTarget;
    bool mBound = false;
    const void* mKeyPtr = nullptr;
    const std::type_info* mKeyType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> mKey{};
};

template <class... A> class Event {
public:
    using Listener = Callback<A...>;
    void Add(Listener l) { mListeners.push_back(std::move(l)); }
    /// Puts the listener first, removing any equal one already there.
    void AddFirst(Listener l) {
        Remove(l);
        mListeners.insert(mListeners.begin(), std::move(l));
    }
    /// Replaces every listener with this one.
    void Set(Listener l) {
        mListeners.clear();
        mListeners.push_back(std::move(l));
    }
    void Remove(const Listener& l) { std::erase(mListeners, l); }
    void Clear() { mListeners.clear(); }
    size_t Count() const { return mListeners.size(); }
    bool Empty() const { return mListeners.empty(); }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the listeners' own parameter types; A may be a reference
    void Invoke(A... a) const {
        auto copy = mListeners; // a listener may close its screen, or change this list
        for (auto& l : copy)
            l(a...);
    }

private:
    std::vector<Listener> mListeners;
};

} // namespace hv
