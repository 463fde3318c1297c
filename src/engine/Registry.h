#pragma once
// The class registry: every component class that templates may name, with its fields and bindable methods,
// declared once in a static Describe function:
//
//   static void Describe(Class<TipHandler>& c) {
//       c.Field("_Text", &TipHandler::_Text);
//       c.Method("OnClickClose", &TipHandler::OnClickClose);
//   }
//   HV_COMPONENT(TipHandler)   // in TipHandler.cpp
//
// A class extends another's fields and methods with c.Extends<Base>(). The table is closed: nothing else is made
// from a name. Field texts are parsed by FieldTraits<T>; an unknown class, field or method is an error with the
// asset's file and line.
#include "base/Value.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hv {

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Object;

/// What a field parser may need: the objects of the instance by id, and a place to defer work until all exist.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual Ref<Object> Lookup(std::string_view id) const = 0; // "#id" without the '#'; "." is the object itself
    virtual Ref<Object> Self() const = 0;
    virtual void Defer(std::function<void()> fn) = 0;
    virtual std::string Where() const = 0; // "file:line"
    [[noreturn]] void Fail(const std::string& why) const { throw AssetError(Where() + ": " + why); }
};

/// Fields read outside any instance (a theme style, an animation controller's file): there is no object to refer
/// to, and deferred work is done at once.
class ContextWithoutObjects final : public FieldContext {
public:
    explicit ContextWithoutObjects(std::string where) : mWhere(std::move(where)) {}
    Ref<Object> Lookup(std::string_view) const override { return nullptr; }
    Ref<Object> Self() const override { return nullptr; }
    void Defer(std::function<void()> fn) override { fn(); }
    std::string Where() const override { return mWhere; }

private:
    std::string mWhere;
};

template <class T, class = void> struct FieldTraits; // specialise to make a type usable as a field

class ClassInfo {
public:
    using Setter = std::function<void(Component*, std::string_view, FieldContext&)>;
    using Invoker = std::function<void(Component*, const Args&)>;
    struct MethodInfo {
        Invoker invoke;
        int arity = 0;
    };

    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::function<bool(const Component*)> isInstance;
    const ClassInfo* base = nullptr;
    std::map<std::string, Setter, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;

    std::unique_ptr<Component> Make() const;
    const Setter* FindField(std::string_view f) const;
    const MethodInfo* FindMethod(std::string_view m) const;
};

class Registry {
public:
    static const ClassInfo* Find(std::string_view name);
    static std::vector<const ClassInfo*> All();
    static void Add(const ClassInfo* info);
};

template <class T> const ClassInfo& ClassOf();

template <class T> class Class {
public:
    explicit Class(ClassInfo& info) : mInfo(info) {}

    template <class B> Class& Extends() {
        static_assert(std::is_base_of_v<B, T>);
        mInfo.base = &ClassOf<B>();
        return *this;
    }
    template <class F, class Owner> Class& Field(const char* name, F Owner::* member) {
        mInfo.fields[name] = [member](Component* c, std::string_view text, FieldContext& ctx) {
            FieldTraits<F>::Parse(text, static_cast<T*>(c)->*member, ctx);
        };
        return *this;
    }
    /// A method that a template may bind to an event; its parameters are taken from the event by exact type.
    template <class R, class Owner, class... P> Class& Method(const char* name, R (Owner::*method)(P...)) {
        mInfo.methods[name] = {[method](Component* c, const Args& a) { CallWith(static_cast<T*>(c), method, a); },
                               static_cast<int>(sizeof...(P))};
        return *this;
    }

private:
    template <class R, class Owner, class... P, size_t... I>
    static void CallIndexed(T* t, R (Owner::*m)(P...), const Args& a, std::index_sequence<I...>) {
        (t->*m)(ArgAt<std::decay_t<P>>(a, I)...);
    }
    template <class R, class Owner, class... P> static void CallWith(T* t, R (Owner::*m)(P...), const Args& a) {
        CallIndexed(t, m, a, std::index_sequence_for<P...>{});
    }
    template <class P> static P ArgAt(const Args& a, size_t i) {
        if (i < a.Size())
            if (auto v = a[i].Get<P>()) return *v;
        return P{};
    }
    ClassInfo& mInfo;
};

template <class T> const ClassInfo& ClassOf() {
    static const ClassInfo* info = [] {
        auto* i = new ClassInfo(); // lives for the process, like the class itself
        Class<T> c(*i);
        if constexpr (requires { T::Describe(c); }) T::Describe(c);
        if constexpr (!std::is_abstract_v<T>)
            i->make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        i->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return i;
    }();
    return *info;
}

namespace detail {
template <class T> bool RegisterComponent(const char* name) {
    auto& info = const_cast<ClassInfo&>(ClassOf<T>());
    info.name = name;
    Registry::Add(&info);
    return true;
}
} // namespace detail

#define HV_COMPONENT(T) [[maybe_unused]] static const bool hv_registered_##T = ::hv::detail::RegisterComponent<T>(#T)

// ---- field parsers ----------------------------------------------------------------------------------------

namespace fields {
std::vector<std::string_view> Split(std::string_view text, char sep);
std::string_view Trim(std::string_view s);
float ParseFloat(std::string_view s, FieldContext& ctx);
int64_t ParseInt(std::string_view s, FieldContext& ctx);
bool ParseBool(std::string_view s, FieldContext& ctx);
Vec2 ParseVec2(std::string_view s, FieldContext& ctx);
Color ParseColor(std::string_view s, FieldContext& ctx);
/// "Class.Method" or "#id:Class.Method" bound to the named component of that object.
Callback<const Args&> ParseBinding(std::string_view s, FieldContext& ctx);
} // namespace fields

template <> struct FieldTraits<std::string> {
    static void Parse(std::string_view t, std::string& out, FieldContext& ctx);
};
template <> struct FieldTraits<bool> {
    static void Parse(std::string_view t, bool& out, FieldContext& ctx) { out = fields::ParseBool(t, ctx); }
};
template <class T> struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Parse(std::string_view t, T& out, FieldContext& ctx) { out = static_cast<T>(fields::ParseInt(t, ctx)); }
};
template <class T> struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Parse(std::string_view t, T& out, FieldContext& ctx) {
        out = static_cast<T>(fields::ParseFloat(t, ctx));
    }
};
template <> struct FieldTraits<Vec2> {
    static void Parse(std::string_view t, Vec2& out, FieldContext& ctx) { out = fields::ParseVec2(t, ctx); }
};
template <> struct FieldTraits<Color> {
    static void Parse(std::string_view t, Color& out, FieldContext& ctx) { out = fields::ParseColor(t, ctx); }
};
/// Enumerations: by name when the enum has an EnumNames specialisation (see base), else by number.
template <class E> struct EnumFieldNames {
    static std::optional<E> Parse(std::string_view) { return std::nullopt; }
};
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Parse(std::string_view t, E& out, FieldContext& ctx) {
        if (auto e = EnumFieldNames<E>::Parse(t)) {
            out = *e;
            return;
        }
        out = static_cast<E>(fields::ParseInt(t, ctx));
    }
};
/// "#id" names an object of the same template (or "." the object itself); for a component type, its component.
template <class T> struct FieldTraits<Ref<T>> {
    static void Parse(std::string_view t, Ref<T>& out, FieldContext& ctx) {
        t = fields::Trim(t);
        if (t.empty()) return;
        if (t != "." && t[0] != '#') ctx.Fail("a reference starts with '#': '" + std::string(t) + "'");
        std::string id(t == "." ? "." : t.substr(1));
        std::string where = ctx.Where();
        ctx.Defer([&out, id, where, &ctx] {
            auto o = ctx.Lookup(id);
            if (!o) throw AssetError(where + ": no object with id '" + id + "'");
            if constexpr (std::is_same_v<T, Object>) {
                out = o;
            } else {
                out = o->template Get<T>();
                if (!out) throw AssetError(where + ": object '" + id + "' has no " + typeid(T).name());
            }
        });
    }
};
template <class T> struct FieldTraits<std::vector<T>> {
    static void Parse(std::string_view t, std::vector<T>& out, FieldContext& ctx) {
        out.clear();
        // Reference fields resolve after the template is read, by the element's address: size the list once so
        // that no element moves while it is filled.
        auto parts = fields::Split(t, ';');
        std::erase_if(parts, [](std::string_view p) { return fields::Trim(p).empty(); });
        out.reserve(parts.size());
        for (auto part : parts) {
            out.emplace_back();
            FieldTraits<T>::Parse(fields::Trim(part), out.back(), ctx);
        }
    }
};
/// An event bound by name: "Class.Method; #other:Class.Method". Set again (from an include), it is replaced.
template <class... A> struct FieldTraits<Event<A...>> {
    static void Parse(std::string_view t, Event<A...>& out, FieldContext& ctx) {
        out.Clear();
        for (auto part : fields::Split(t, ';')) {
            if (fields::Trim(part).empty()) continue;
            auto cb = fields::ParseBinding(fields::Trim(part), ctx);
            // NOLINTNEXTLINE(performance-unnecessary-value-param): must take exactly the event's parameter types
            out.Add(Callback<A...>::Function([cb](A... a) { cb(Args{Value(a)...}); }, nullptr));
        }
    }
};

} // namespace hv
