/*
 * Reads XML files into AssetNode trees, caches them by kind and name, and builds live object trees
 * from them. A build creates objects switched off, sets attributes and fields, resolves references
 * once the objects exist, and turns the root on last. Each included template gets a nested Builder
 * with its own ids, so equal ids in two templates do not collide. Theme styles are looked up
 * during the build, so LoadTheme has to run before a template that names a style is instantiated.
 * An error while building destroys the partial tree and is thrown on.
 */
#include "engine/Assets.h"
#include "base/Files.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/draw/FrameProfile.h"
#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Corners as fractions, with y = 1 at the top. Where min and max are equal on an axis the object
// is pinned there; where they differ it stretches between them.
struct AnchorPreset {
    const char* name;
    Vec2 min, max;
};
constexpr AnchorPreset kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"top", {.5f, 1}, {.5f, 1}},    {"bottom", {.5f, 0}, {.5f, 0}},
    {"left", {0, .5f}, {0, .5f}},       {"right", {1, .5f}, {1, .5f}},  {"topleft", {0, 1}, {0, 1}},
    {"topright", {1, 1}, {1, 1}},       {"bottomleft", {0, 0}, {0, 0}}, {"bottomright", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"hfill-top", {0, 1}, {1, 1}},  {"hfill-bottom", {0, 0}, {1, 0}},
    {"hfill", {0, .5f}, {1, .5f}},      {"vfill-left", {0, 0}, {0, 1}}, {"vfill-right", {1, 0}, {1, 1}},
    {"vfill", {.5f, 0}, {.5f, 1}},
};

void Convert(const pugi::xml_node& x, AssetNode& out, const std::string& file, const std::vector<size_t>& lines) {
    out.element = x.name();
    out.file = file;
    auto off = static_cast<size_t>(x.offset_debug());
    out.line = static_cast<int>(std::upper_bound(lines.begin(), lines.end(), off) - lines.begin()) + 1;
    for (auto a : x.attributes())
        out.attributes.emplace_back(a.name(), a.value());
    // The reference from emplace_back stays valid during the recursion, which adds to the child's
    // own list and not to this one.
    for (auto c : x.children())
        if (c.type() == pugi::node_element) Convert(c, out.children.emplace_back(), file, lines);
}

/// Builds one template instance: objects, fields, then references once every object exists.
class Builder final : public FieldContext {
public:
    explicit Builder(Assets& assets) : mAssets(assets) {}

    // An id of "." means the object being worked on. An unknown id gives null and leaves the error
    // to the caller.
    Ref<Object> Lookup(std::string_view id) const override {
        if (id == ".") return mSelf;
        auto it = mIds.find(std::string(id));
        return it == mIds.end() ? nullptr : it->second;
    }
    Ref<Object> Self() const override { return mSelf; }
    void Defer(std::function<void()> fn) override {
        // A deferred resolution names the object it was declared on, not the one current when it runs.
        Ref<Object> self = mSelf;
        // The closure keeps a pointer to this builder, so it has to run before the builder is
        // gone; Finish and FinishInner see to that.
        mDeferred.push_back([this, self, fn = std::move(fn)] {
            mSelf = self;
            fn();
        });
    }
    std::string Where() const override { return mAt ? mAt->Where() : std::string(); }

    /// Creates the object of `node` (inactive until the caller activates the root).
    Ref<Object> Build(const AssetNode& node, Ref<Object> parent, const AssetNode* overrides) {
        // `overrides` is the <Include> element that asked for this template, or null for a plain
        // object. Its attributes are applied after the template's own, so they win.
        mAt = &node;
        if (node.element == "Include") return BuildInclude(node, parent, overrides, /*asRoot=*/true);
        if (node.element != "Object") Fail("expected <Object>, found <" + node.element + ">");
        World& world = Engine::Get().GetWorld();
        Ref<Object> obj = world.Create("Object");
        // Switched off before anything is added, so that no component runs its steps with fields
        // or references still unset.
        obj->SetActive(false);
        // Recorded before the first step that can fail on this object, so a clean-up has something
        // to destroy.
        if (!mFirst) mFirst = obj;
        if (parent) obj->SetParent(parent);
        bool active = true;
        // `active` is collected here and not applied, because turning the object on now would come
        // before its children and references. mAt follows the element being read so that an error
        // names the right file and line.
        auto apply = [&](const AssetNode& n) {
            mSelf = obj;
            for (auto& [k, v] : n.attributes) {
                mAt = &n;
                if (k == "template") continue;
                if (k == "active") {
                    active = fields::ParseBool(v, *this);
                    continue;
                }
                // The root's components do not exist yet at this point, and the value may name ids
                // of the including template; BuildInclude sets these afterwards.
                if (&n == overrides && IsFieldName(k)) continue; // set by the includer, in its own scope
                ApplyObjectAttribute(*obj, k, v);
            }
        };
        apply(node);
        if (overrides) apply(*overrides);
        for (auto& child : node.children)
            BuildChild(child, obj);
        // Building the children moved mSelf on to them, so it is put back.
        mSelf = obj;
        mPendingActive.emplace_back(obj, active);
        return obj;
    }

    // References are resolved before any flag is set, so they are in place when activation runs
    // component code. A root marked active="false" is left off, and its steps wait until something
    // turns it on.
    void Finish(Ref<Object> root) {
        for (size_t i = 0; i < mDeferred.size(); ++i)
            mDeferred[i]();
        mDeferred.clear();
        // Every object but the root takes its own flag now; the root's, by activation, runs the steps in tree order.
        bool rootActive = true;
        for (auto& [o, a] : mPendingActive) {
            if (o == root) {
                rootActive = a;
                continue;
            }
            if (o) SetFlagQuietly(*o, a);
        }
        if (root && rootActive) root->SetActive(true);
    }

private:
    static void SetFlagQuietly(Object& o, bool active) {
        // Children of an inactive root: changing the flag runs nothing until the root becomes active.
        o.SetActive(active);
    }

    // The element name decides: Object and Include build objects, Set is refused here, and any
    // other name is taken as a component class.
    void BuildChild(const AssetNode& child, Ref<Object> obj) {
        mAt = &child;
        if (child.element == "Object") {
            Build(child, obj, nullptr);
            return;
        }
        if (child.element == "Include") {
            BuildInclude(child, obj, nullptr, /*asRoot=*/false);
            return;
        }
        if (child.element == "Set") Fail("<Set> belongs directly inside an <Include>");
        AddComponent(child, obj);
    }

    /// An instance of another template under `parent`. The include's own attributes set its root's (a dotted name,
    /// "Label.text", sets a field of that component); its <Set id="..."> children set the attributes and fields of
    /// the inner object with that id and build their own children under it; any other child is built under the
    /// included root. Everything written in the include reads ids of the including template. As the root of a
    /// template (`asRoot`), the included ids stay visible to whoever includes this one, and that include's
    /// attributes (`overrides`) apply to the root after this one's own.
    Ref<Object> BuildInclude(const AssetNode& inc, Ref<Object> parent, const AssetNode* overrides, bool asRoot) {
        mAt = &inc;
        auto* name = inc.Attr("template");
        if (!name) Fail("<Include> needs a template");
        // Held for the whole function, since the inner builder keeps pointers into this tree.
        auto tpl = mAssets.Template(*name);
        // A separate builder gives the included template its own ids, deferred references and
        // pending flags.
        Builder inner(mAssets);
        Ref<Object> root;
        try {
            root = inner.Build(*tpl, parent, &inc);
            // The template's own references are resolved now, against its own ids. Bindings
            // written in the include are set later and so replace them.
            inner.FinishInner(root);
        } catch (...) {
            // When the inner build fails, its first object is handed outward, so that the
            // outermost builder can destroy it if it has none of its own.
            if (!mFirst) mFirst = inner.mFirst;
            throw;
        }
        if (!mFirst) mFirst = root;
        bool rootActive = inner.RootActive(root);
        // Publishes the inner ids. With id="root" on the include, an inner "close" becomes
        // "root/close", and an inner "a/b" becomes "root/a/b". As a template's root the ids pass
        // through unchanged. Without an id they are not published, though a <Set> can still reach
        // them. try_emplace lets an id that is already known win.
        if (asRoot || inc.Attr("id"))
            for (auto& [id, o] : inner.mIds)
                mIds.try_emplace(asRoot ? id : *inc.Attr("id") + "/" + id, o);
        if (auto* id = inc.Attr("id")) mIds[*id] = root;
        // The included root now has its components, so dotted attributes can be set, with ids
        // looked up in the including template.
        mSelf = root;
        for (auto& [k, v] : inc.attributes)
            if (IsFieldName(k)) SetComponentField(*root, k, v);
        for (auto& child : inc.children) {
            mAt = &child;
            if (child.element == "Set") {
                // The target is searched among the inner builder's ids, but a failure is reported
                // through this builder, which knows the position of the <Set>.
                ApplySet(child, inner.Target(child, *name, *this), root, rootActive);
            } else {
                BuildChild(child, root);
            }
        }
        // Attributes from the next include outward come last and win over this one's. Dotted ones
        // are skipped because that include's own BuildInclude call sets them in its own scope.
        if (overrides) {
            mAt = overrides;
            mSelf = root;
            for (auto& [k, v] : overrides->attributes) {
                if (k == "template" || IsFieldName(k)) continue;
                if (k == "active") {
                    rootActive = fields::ParseBool(v, *this);
                    continue;
                }
                ApplyObjectAttribute(*root, k, v);
            }
        }
        // The flag is handed on instead of applied: Finish or FinishInner of this builder decides
        // whether the object is its root or an inner object.
        mPendingActive.emplace_back(root, rootActive);
        return root;
    }

    /// The object a <Set> names among this instance's ids.
    Ref<Object> Target(const AssetNode& set, const std::string& templateName, Builder& includer) const {
        auto* id = set.Attr("id");
        if (!id) includer.Fail("<Set> needs the id of an object in '" + templateName + "'");
        auto it = mIds.find(*id);
        if (it == mIds.end() || !it->second)
            includer.Fail("template '" + templateName + "' has no object with id '" + *id + "'");
        return it->second;
    }

    // An `active` on the included root goes into rootActive, since that flag is applied at the end
    // of the build. Other objects take theirs at once, replacing what the template gave them,
    // while the root above them is still off.
    void ApplySet(const AssetNode& set, Ref<Object> target, Ref<Object> root, bool& rootActive) {
        for (auto& [k, v] : set.attributes) {
            mAt = &set;
            mSelf = target;
            if (k == "id") continue;
            if (k == "active") {
                bool on = fields::ParseBool(v, *this);
                if (target == root)
                    rootActive = on;
                else
                    SetFlagQuietly(*target, on);
            } else if (IsFieldName(k)) {
                SetComponentField(*target, k, v);
            } else {
                ApplyObjectAttribute(*target, k, v);
            }
        }
        for (auto& child : set.children)
            BuildChild(child, target);
    }

    // The dot tells a component field ("Label.text") from an object attribute ("size").
    static bool IsFieldName(std::string_view attribute) { return attribute.find('.') != std::string_view::npos; }

    // Splits at the first dot, so "Button.onClick" gives class "Button" and field "onClick". If
    // several components match the class, the first one gets the value.
    void SetComponentField(Object& o, const std::string& k, const std::string& v) {
        auto dot = k.find('.');
        std::string cls = k.substr(0, dot), field = k.substr(dot + 1);
        const ClassInfo* info = Registry::Find(cls);
        if (!info) Fail("unknown class '" + cls + "' in '" + k + "'");
        auto* setter = info->FindField(field);
        if (!setter) Fail("class '" + cls + "' has no field '" + field + "'");
        for (auto& c : o.Components())
            if (info->isInstance(c.get())) {
                // Makes "." in the value, and any deferred lookup, refer to this object.
                mSelf = &o;
                (*setter)(c.get(), v, *this);
                return;
            }
        Fail("object '" + o.Name() + "' has no " + cls);
    }

    // Does the work of Finish without turning the root on: the include may still change it, and
    // activation belongs to the outermost Finish.
    void FinishInner(Ref<Object> root) {
        for (size_t i = 0; i < mDeferred.size(); ++i)
            mDeferred[i]();
        mDeferred.clear();
        for (auto& [o, a] : mPendingActive)
            if (o && o != root) SetFlagQuietly(*o, a);
    }
    // A root without an entry counts as active.
    bool RootActive(Ref<Object> root) const {
        for (auto& [o, a] : mPendingActive)
            if (o == root) return a;
        return true;
    }

    // The style's attributes are set first and the element's own second, so the element wins where
    // both name a field. `enabled` follows the same rule and is applied after all fields, so a
    // style can disable a component and the element can enable it again.
    void AddComponent(const AssetNode& n, Ref<Object> obj) {
        const ClassInfo* info = Registry::Find(n.element);
        if (!info) Fail("unknown class '" + n.element + "'");
        auto comp = obj->AddByName(n.element);
        mSelf = obj;
        bool enabled = true;
        auto set = [&](const AssetNode& from) {
            for (auto& [k, v] : from.attributes) {
                mAt = &from;
                // Names the style to use and is not a field of the class.
                if (k == "style") continue;
                if (k == "enabled") {
                    enabled = fields::ParseBool(v, *this);
                    continue;
                }
                auto* setter = info->FindField(k);
                if (!setter) Fail("class '" + n.element + "' has no field '" + k + "'");
                (*setter)(comp.Get(), v, *this);
            }
        };
        if (auto* style = n.Attr("style")) {
            auto* s = mAssets.Style(n.element, *style);
            if (!s) Fail("no style '" + *style + "' for " + n.element);
            set(*s);
        }
        set(n);
        if (!enabled) comp->SetEnabled(false);
    }

    // Placement attributes change one part of a copy and write the whole back, so their order in
    // the XML matters: size="100 40" anchor="hfill" ends with width 0, because a stretching anchor
    // clears it, while anchor="hfill" size="100 40" keeps the 100.
    void ApplyObjectAttribute(Object& o, const std::string& k, const std::string& v) {
        Placement p = o.Place();
        if (k == "name") {
            o.SetName(v);
        } else if (k == "id") {
            // A repeated id in one template replaces the earlier object. The id also serves as the
            // name while the object still has the default "Object"; an explicit name wins whether
            // it is written before or after the id.
            mIds[v] = &o;
            if (o.Name() == "Object") o.SetName(v);
        } else if (k == "tag") {
            o.SetTag(v);
        } else if (k == "anchor") {
            SetAnchor(p, v);
            o.SetPlacement(p);
        } else if (k == "pivot") {
            p.pivot = fields::ParseVec2(v, *this);
            o.SetPlacement(p);
        } else if (k == "pos") {
            p.position = fields::ParseVec2(v, *this);
            o.SetPlacement(p);
        } else if (k == "size") {
            p.size = fields::ParseVec2(v, *this);
            o.SetPlacement(p);
        } else if (k == "scale") {
            p.scale = fields::ParseVec2(v, *this);
            o.SetPlacement(p);
        } else if (k == "rotation") {
            p.rotation = fields::ParseFloat(v, *this);
            o.SetPlacement(p);
        } else if (k == "margin") {
            // Parts are split at spaces and empty ones skipped, so double spaces do no harm. A
            // single "24" becomes 24 on all four sides; two or three numbers are an error.
            std::vector<float> m;
            for (auto part : fields::Split(fields::Trim(v), ' '))
                if (!part.empty()) m.push_back(fields::ParseFloat(part, *this));
            if (m.size() == 1) m = {m[0], m[0], m[0], m[0]};
            if (m.size() != 4) Fail("margin takes one or four numbers (left bottom right top)");
            o.SetMargins(m[0], m[1], m[2], m[3]);
        } else {
            Fail("unknown object attribute '" + k + "'");
        }
    }

    // A preset also sets the pivot: the anchor itself on a pinned axis, the middle on a stretched
    // one. "hfill-top" stretches in x alone, so its pivot is .5, 1 and its width becomes 0 while
    // the height stays.
    void SetAnchor(Placement& p, std::string_view v) {
        for (auto& a : kAnchors)
            if (v == a.name) {
                p.anchorMin = a.min;
                p.anchorMax = a.max;
                bool stretchX = a.min.x != a.max.x, stretchY = a.min.y != a.max.y;
                p.pivot = {stretchX ? .5f : a.min.x, stretchY ? .5f : a.min.y};
                if (stretchX) p.size.x = 0;
                if (stretchY) p.size.y = 0;
                return;
            }
        // Anything that is not a preset has to be four numbers (min x, min y, max x, max y); pivot
        // and size are left as they were.
        std::vector<float> n;
        for (auto part : fields::Split(fields::Trim(v), ' '))
            if (!part.empty()) n.push_back(fields::ParseFloat(part, *this));
        if (n.size() != 4) Fail("unknown anchor '" + std::string(v) + "'");
        p.anchorMin = {n[0], n[1]};
        p.anchorMax = {n[2], n[3]};
    }

    Assets& mAssets;
    // Ids of this template, plus the published ones of its includes.
    std::map<std::string, Ref<Object>> mIds;
    std::vector<std::function<void()>> mDeferred;
    // Flags wait here until references are resolved. An object's children are entered before the
    // object itself.
    std::vector<std::pair<Ref<Object>, bool>> mPendingActive;
    // The object that "." and new deferred references refer to at the moment.
    Ref<Object> mSelf;
    const AssetNode* mAt = nullptr; // the node being read, for messages: its file and line are made when asked

public:
    Ref<Object> mFirst; // the root of this instance, for clean-up after a failure
};

} // namespace

// Returns the first match, or null if there is none. The pointer leads into this node, so it is
// valid as long as the node lives and its attributes are not changed.
const std::string* AssetNode::Attr(std::string_view name) const {
    for (auto& [k, v] : attributes)
        if (k == name) return &v;
    return nullptr;
}

std::string AssetNode::Where() const { return file + ":" + std::to_string(line); }

Assets::Assets(std::string root) : mRoot(std::move(root)) {}

std::string Assets::PathOf(std::string_view relative) const { return mRoot + "/" + std::string(relative); }

// Line breaks are collected up front because the parser reports byte offsets and messages need
// line numbers. `file` is used for messages and stored in the nodes; nothing is read from it.
std::shared_ptr<AssetNode> Assets::ParseText(std::string_view text, const std::string& file) {
    std::vector<size_t> lines;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lines.push_back(i);
    pugi::xml_document doc;
    auto r = doc.load_buffer(text.data(), text.size());
    if (!r) {
        int line = static_cast<int>(std::upper_bound(lines.begin(), lines.end(), static_cast<size_t>(r.offset)) -
                                    lines.begin()) +
                   1;
        throw AssetError(file + ":" + std::to_string(line) + ": " + r.description());
    }
    auto root = doc.document_element();
    if (!root) throw AssetError(file + ":1: empty document");
    auto node = std::make_shared<AssetNode>();
    // Names and values are copied into strings, so the tree does not depend on the parser's
    // document, which ends with this function.
    Convert(root, *node, file, lines);
    return node;
}

std::shared_ptr<AssetNode> Assets::ParseFile(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) throw AssetError(path + ": cannot be read");
    return ParseText(*text, path);
}

// The cache is asked first, which is how a tree given to Define is found without a file. A file
// that loaded is not read again, so later changes on disk are not seen; one that failed is not
// cached and is tried again on the next call.
std::shared_ptr<const AssetNode> Assets::Load(const std::string& kind, std::string_view name) {
    std::string key = kind + "/" + std::string(name);
    if (auto it = mCache.find(key); it != mCache.end()) return it->second;
    if (name.find("..") != std::string_view::npos) throw AssetError("bad asset name '" + std::string(name) + "'");
    auto node = ParseFile(PathOf(key + ".xml"));
    mCache[key] = node;
    return node;
}

std::shared_ptr<const AssetNode> Assets::Template(std::string_view name) { return Load("templates", name); }
std::shared_ptr<const AssetNode> Assets::Scene(std::string_view name) { return Load("scenes", name); }
std::shared_ptr<const AssetNode> Assets::Config(std::string_view name) { return Load("config", name); }

// Replaces any tree under that name for later lookups. Code that still holds the old tree keeps it
// through its shared pointer.
void Assets::Define(std::string_view templateName, std::shared_ptr<const AssetNode> node) {
    mCache["templates/" + std::string(templateName)] = std::move(node);
}

bool Assets::HasTemplate(std::string_view name) const {
    return fs::exists(PathOf("templates/" + std::string(name) + ".xml"));
}

// A missing folder gives an empty list. Names come in the form the loaders take:
// "templates/kit/Button.xml" is listed as "kit/Button".
std::vector<std::string> Assets::List(std::string_view kind) const {
    std::vector<std::string> out;
    fs::path base = PathOf(kind);
    if (!fs::is_directory(base)) return out;
    for (auto& e : fs::recursive_directory_iterator(base)) {
        if (e.path().extension() != ".xml") continue;
        auto rel = fs::relative(e.path(), base).replace_extension("").generic_string();
        out.push_back(rel);
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

Ref<Object> Assets::Instantiate(std::string_view templateName, Ref<Object> parent) {
    // The temporary pointer lives until the whole expression is done, which keeps the tree alive
    // during the build.
    return Instantiate(*Template(templateName), parent);
}

// The node must stay alive and unchanged until this returns, since the builder keeps pointers into
// it.
Ref<Object> Assets::Instantiate(const AssetNode& node, Ref<Object> parent) {
    profile::Scope scope(profile::Phase::Instantiate);
    Builder b(*this);
    Ref<Object> root;
    try {
        root = b.Build(node, parent, nullptr);
        b.Finish(root);
    } catch (...) {
        // Nothing was created if mFirst is null, for example when the root element is of the wrong
        // kind.
        if (b.mFirst) DestroyNow(b.mFirst);
        throw;
    }
    return root;
}

// A missing theme file leaves colors and styles as they are. Entries are read in file order, so a
// style has to stand after the one it builds on.
void Assets::LoadTheme() {
    auto path = PathOf("theme.xml");
    if (!fs::exists(path)) return;
    auto theme = ParseFile(path);
    for (auto& n : theme->children) {
        auto* name = n.Attr("name");
        if (!name) throw AssetError(n.Where() + ": a theme entry needs a name");
        if (n.element == "Color") {
            auto* v = n.Attr("value");
            // Takes '#' and six hex digits: "#FF8000" is read as 0xFF8000. A missing value or one
            // of another length gives 0.
            uint32_t rgb = v && v->size() == 7 ? static_cast<uint32_t>(std::stoul(v->substr(1), nullptr, 16)) : 0;
            mColors[*name] = Color::Rgb(rgb);
        } else if (n.element == "Style") {
            auto* cls = n.Attr("class");
            if (!cls) throw AssetError(n.Where() + ": a style needs a class");
            AssetNode s = n;
            // These two identify the style. Left in, they would be applied as component fields by
            // AddComponent.
            std::erase_if(s.attributes, [](auto& kv) { return kv.first == "name" || kv.first == "class"; });
            // A style may build on another style of the same class.
            if (auto* based = n.Attr("base"))
                if (auto* b = Style(*cls, *based)) {
                    // The base's attributes go first and the style's own after them. If the base
                    // has size 20 and the style size 24, both stay in the list and 24 wins because
                    // it is applied later. The base was flattened when it was stored, so chains of
                    // styles work.
                    auto merged = *b;
                    for (auto& kv : s.attributes)
                        if (kv.first != "base") merged.attributes.push_back(kv);
                    s.attributes = merged.attributes;
                }
            std::erase_if(s.attributes, [](auto& kv) { return kv.first == "base"; });
            // The class is part of the key, so two classes can each have a style called "body"; a
            // later entry with the same key replaces the earlier one.
            mStyles[*cls + "/" + *name] = std::move(s);
        }
    }
}

std::optional<Color> Assets::ThemeColor(std::string_view name) const {
    auto it = mColors.find(name);
    if (it == mColors.end()) return std::nullopt;
    return it->second;
}

// Null for an unknown style. The pointer leads into the style map and stays valid when other
// styles are added, since map entries do not move.
const AssetNode* Assets::Style(std::string_view className, std::string_view styleName) const {
    auto it = mStyles.find(std::string(className) + "/" + std::string(styleName));
    return it == mStyles.end() ? nullptr : &it->second;
}

} // namespace hv
