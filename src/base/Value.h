#pragma once
// Value: one item of mixed data (a bus message, a handler's data list). Args: an ordered list of them.
//
// A Value holds an exact kind and is asked for it by exact type: Is<int>() is false for a float. Records that derive
// from Record and are held by shared pointer can also be asked by base class or interface with As<T>(). A Value that
// holds nothing is a null item; an empty Args is a list with no items. Records are shared, never copied.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hv {

/// Base of records that travel in Values and may be viewed by base class or interface.
struct Record {
    virtual ~Record() = default;
};

class Value {
public:
    Value() = default;
    Value(const char* text) : mAny(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Value> && !std::is_same_v<std::decay_t<T>, const char*> &&
                 !std::is_array_v<std::remove_reference_t<T>>)
    Value(T value) : mAny(std::move(value)) {
        if constexpr (IsSharedRecord<std::decay_t<T>>::value) mRecord = std::any_cast<std::decay_t<T>&>(mAny);
    }

    bool IsNull() const { return !mAny.has_value(); }
    template <class T> bool Is() const { return mAny.type() == typeid(T); }
    template <class T> const T* Get() const { return std::any_cast<T>(&mAny); }
    template <class T> std::optional<T> Opt() const {
        if (auto p = Get<T>()) return *p;
        return std::nullopt;
    }
    /// A shared record viewed as T: its own class, a base class or an interface. Null if it is none of those.
    template <class T> std::shared_ptr<T> As() const {
        if (auto* exact = std::any_cast<std::shared_ptr<T>>(&mAny)) return *exact;
        if constexpr (std::is_class_v<T>) return std::dynamic_pointer_cast<T>(mRecord);
        return nullptr;
    }
    const std::type_info& Type() const { return mAny.type(); }

private:
    template <class T> struct IsSharedRecord : std::false_type {};
    template <class T> struct IsSharedRecord<std::shared_ptr<T>> : std::is_base_of<Record, T> {};
    std::any mAny;
    std::shared_ptr<Record> mRecord;
};

/// The ordered data list of a handler or a bus message.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> items) : mItems(items) {}
    explicit Args(std::vector<Value> items) : mItems(std::move(items)) {}

    size_t Size() const { return mItems.size(); }
    bool Empty() const { return mItems.empty(); }
    const Value& operator[](size_t i) const { return mItems.at(i); }
    void Add(Value v) { mItems.push_back(std::move(v)); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

    /// The first item of exact type T.
    template <class T> std::optional<T> First() const {
        for (auto& v : mItems)
            if (auto p = v.Get<T>()) return *p;
        return std::nullopt;
    }
    /// The first shared record that can be viewed as T.
    template <class T> std::shared_ptr<T> FirstAs() const {
        for (auto& v : mItems)
            if (auto p = v.As<T>()) return p;
        return nullptr;
    }
    /// The item at `i` if it has exact type T.
    template <class T> std::optional<T> At(size_t i) const {
        if (i < mItems.size())
            if (auto p = mItems[i].Get<T>()) return *p;
        return std::nullopt;
    }

private:
    std::vector<Value> mItems;
};

} // namespace hv
