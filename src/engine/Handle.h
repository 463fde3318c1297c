#pragma once
// Weak handles. Every scene object and component has a slot in one table; a Ref<T> keeps the slot and the
// generation it saw. Once its target is destroyed the generation moves on and every Ref to it tests false.
// Following an empty Ref throws DeadReference: a fault, never undefined behaviour. Memory is freed only between
// frames, so a Ref that tests true may be followed until the end of the frame.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace hv {

struct DeadReference : std::logic_error {
    using std::logic_error::logic_error;
};

struct HandleId {
    uint32_t slot = 0;
    uint32_t gen = 0; // 0 never names a live target
    constexpr bool operator==(const HandleId&) const = default;
};

/// Base of everything a Ref can point at.
class Handled {
public:
    Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled();
    HandleId Handle() const { return mHandle; }

protected:
    /// Ends the handle now: every Ref to this tests false from here on. Called when destruction takes effect.
    void Retire();

private:
    HandleId mHandle;
};

namespace handles {
bool Alive(HandleId id);
} // namespace handles

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : mPtr(target) {
        if (target) mId = static_cast<const Handled*>(target)->Handle();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : mId(other.Id()), mPtr(other.Raw()) {}

    /// The target as T, or an empty Ref if it is not one (by base class or interface).
    template <class U> static Ref<T> Cast(const Ref<U>& from) {
        Ref<T> r;
        if (!from) return r;
        if (auto* p = dynamic_cast<T*>(from.Raw())) {
            r.mId = from.Id();
            r.mPtr = p;
        }
        return r;
    }

    explicit operator bool() const { return mPtr && handles::Alive(mId); }
    T* Get() const { return *this ? mPtr : nullptr; }
    T* operator->() const { return &Follow(); }
    T& operator*() const { return Follow(); }
    template <class U> bool operator==(const Ref<U>& o) const { return mId == o.Id() && bool(*this) == bool(o); }
    bool operator==(std::nullptr_t) const { return !*this; }
    void Reset() { *this = Ref(); }

    HandleId Id() const { return mId; }
    T* Raw() const { return mPtr; } // unchecked: for conversions only

private:
    T& Follow() const {
        if (!*this) throw DeadReference("followed a reference whose target is gone");
        return *mPtr;
    }
    HandleId mId;
    T* mPtr = nullptr;
};

} // namespace hv
