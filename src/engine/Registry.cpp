/*
 * Keeps the table of component classes by name and turns template text into field values and event
 * bindings. Registration fills the table; afterwards a name leads to a ClassInfo, which makes the
 * component and finds setters and methods along its chain of bases. The setters reach the parsers
 * here through FieldTraits, and bad text ends in an AssetError that carries the place given by the
 * FieldContext. Bindings are checked against the class at once, but their target object is looked
 * up in deferred work, when the instance's objects exist.
 */
#include "engine/Registry.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include <algorithm>
#include <cmath>

namespace hv {
namespace {
// A static inside a function is built on first use. HV_COMPONENT registers during static
// initialisation, whose order across source files is not fixed, so a plain global might not exist
// yet. The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, const ClassInfo*, std::less<>>& Table() {
    static std::map<std::string, const ClassInfo*, std::less<>> table;
    return table;
}
} // namespace

std::unique_ptr<Component> ClassInfo::Make() const {
    if (!make) throw AssetError("class '" + name + "' cannot be made: it is abstract");
    auto c = make();
    // The component is told its class here, so one made directly, as Object::Add does, does not
    // get mClass this way.
    c->mClass = this;
    return c;
}

// The search starts at the most derived class, so a field declared again there hides the base's.
// FindMethod follows the same rule.
const ClassInfo::Setter* ClassInfo::FindField(std::string_view f) const {
    for (const ClassInfo* i = this; i; i = i->base)
        if (auto it = i->fields.find(f); it != i->fields.end()) return &it->second;
    return nullptr;
}

const ClassInfo::MethodInfo* ClassInfo::FindMethod(std::string_view m) const {
    for (const ClassInfo* i = this; i; i = i->base)
        if (auto it = i->methods.find(m); it != i->methods.end()) return &it->second;
    return nullptr;
}

const ClassInfo* Registry::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::All() {
    std::vector<const ClassInfo*> out;
    for (auto& [_, info] : Table())
        out.push_back(info);
    return out;
}

// Only the pointer is kept, so the ClassInfo must outlive the table, and its name must be set
// before the call. A second class of the same name replaces the first.
void Registry::Add(const ClassInfo* info) { Table()[info->name] = info; }

namespace fields {

std::string_view Trim(std::string_view s) {
    // The cast matters: std::isspace is undefined for negative values, which plain char can give
    // for non-ASCII bytes.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Empty pieces are kept, so callers must drop them: "a;" gives "a" and "", and an empty text gives
// one empty piece. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) at = text.size();
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

float ParseFloat(std::string_view s, FieldContext& ctx) {
    s = Trim(s);
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12px" stops at 'p' and fails, as do an empty text and a
    // number out of range.
    if (ec != std::errc() || p != s.data() + s.size()) ctx.Fail("not a number: '" + std::string(s) + "'");
    return v;
}

int64_t ParseInt(std::string_view s, FieldContext& ctx) {
    s = Trim(s);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) ctx.Fail("not a whole number: '" + std::string(s) + "'");
    return v;
}

// The words are matched by exact case, so "True" fails. Fail does not return, hence no value at
// the end.
bool ParseBool(std::string_view s, FieldContext& ctx) {
    s = Trim(s);
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
    ctx.Fail("not true or false: '" + std::string(s) + "'");
}

// A single number serves for both axes: "2" gives (2, 2). Repeated spaces make empty pieces, which
// are dropped; a tab between the numbers does not separate them.
Vec2 ParseVec2(std::string_view s, FieldContext& ctx) {
    std::vector<std::string_view> parts;
    for (auto p : Split(Trim(s), ' '))
        if (!p.empty()) parts.push_back(p);
    if (parts.size() == 1) {
        float v = ParseFloat(parts[0], ctx);
        return {v, v};
    }
    if (parts.size() != 2) ctx.Fail("expected two numbers: '" + std::string(s) + "'");
    return {ParseFloat(parts[0], ctx), ParseFloat(parts[1], ctx)};
}

Color ParseColor(std::string_view s, FieldContext& ctx) {
    s = Trim(s);
    // Text without a leading '#' is taken as the name of a theme colour.
    if (!s.empty() && s[0] != '#') {
        if (auto c = Engine::Get().GetAssets().ThemeColor(s)) return *c;
        ctx.Fail("unknown colour '" + std::string(s) + "'");
    }
    s.remove_prefix(1);
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size() || (s.size() != 6 && s.size() != 8))
        ctx.Fail("not a colour #RRGGBB or #RRGGBBAA: '#" + std::string(s) + "'");
    if (s.size() == 6) return Color::Rgb(v);
    // With eight digits the last two are alpha: #11223344 gives the colour 112233 and alpha
    // 68/255, about 0.27.
    return Color::Rgb(v >> 8, static_cast<float>(v & 255) / 255.f);
}

// "#ok:Panel.Close" splits into target "ok", class "Panel" and method "Close"; without the '#'
// part the target is ".", the object itself.
Callback<const Args&> ParseBinding(std::string_view s, FieldContext& ctx) {
    std::string_view target = ".";
    if (!s.empty() && s[0] == '#') {
        auto colon = s.find(':');
        if (colon == std::string_view::npos) ctx.Fail("a binding on another object reads '#id:Class.Method'");
        target = s.substr(1, colon - 1);
        s = s.substr(colon + 1);
    }
    auto dot = s.find('.');
    if (dot == std::string_view::npos) ctx.Fail("a binding reads 'Class.Method': '" + std::string(s) + "'");
    std::string cls(s.substr(0, dot)), method(s.substr(dot + 1));
    const ClassInfo* info = Registry::Find(cls);
    if (!info) ctx.Fail("unknown class '" + cls + "' in binding");
    const ClassInfo::MethodInfo* m = info->FindMethod(method);
    if (!m) ctx.Fail("class '" + cls + "' has no bindable method '" + method + "'");
    // The callback is returned before its target is known, so it shares this slot with the
    // deferred step that fills it.
    auto holder = std::make_shared<Ref<Component>>();
    std::string where = ctx.Where();
    std::string targetId(target);
    // The context is captured by reference and must live until the deferred work has run; the
    // location is copied now for later errors. The first component that is of the class, or
    // derived from it, is taken, which the cast inside invoke depends on. In a
    // ContextWithoutObjects the lookup gives null, so a binding there throws.
    ctx.Defer([holder, info, cls, targetId, where, &ctx] {
        auto o = ctx.Lookup(targetId);
        if (!o) throw AssetError(where + ": no object with id '" + targetId + "'");
        for (auto& c : o->Components())
            if (info->isInstance(c.get())) {
                *holder = c.get();
                return;
            }
        throw AssetError(where + ": object '" + o->Name() + "' has no " + cls + " for this binding");
    });
    auto invoke = m->invoke;
    return Callback<const Args&>::Function(
        [holder, invoke](const Args& a) {
            if (auto c = *holder) invoke(c.Get(), a);
        },
        m);
}

} // namespace fields

void FieldTraits<std::string>::Parse(std::string_view t, std::string& out, FieldContext& ctx) {
    // "@KEY" is a text from the table; "@@" escapes a leading '@'.
    if (t.starts_with("@@")) {
        // Drops just one '@': "@@home" becomes "@home".
        out = std::string(t.substr(1));
    } else if (t.starts_with('@')) {
        auto key = t.substr(1);
        auto& texts = Engine::Get().GetTexts();
        if (!texts.Has(key)) ctx.Fail("unknown text key '" + std::string(key) + "'");
        // The text is copied at parse time, so a later change to the table does not reach the
        // field.
        out = texts.Get(key);
    } else {
        out = std::string(t);
    }
}

} // namespace hv
