/*
 * Builds a tree of components from a tree of asset nodes, with the registry supplying each class
 * and its field setters. Each element gets its own context, which names the file and line in
 * errors and holds deferred work until the attributes are set.
 */
#include "devtools/launch/ConfigLoader.h"
#include "engine/Registry.h"
#include <map>

namespace hv {

namespace {
/// Configuration has no objects: references have nothing to name, and deferred work runs once the element is read.
class ConfigContext final : public FieldContext {
public:
    explicit ConfigContext(std::string where) : mWhere(std::move(where)) {}
    Ref<Object> Lookup(std::string_view) const override { return nullptr; }
    Ref<Object> Self() const override { return nullptr; }
    void Defer(std::function<void()> fn) override { mDeferred.push_back(std::move(fn)); }
    std::string Where() const override { return mWhere; }
    void RunDeferred() {
        for (auto& fn : mDeferred)
            fn();
        mDeferred.clear();
    }

private:
    std::string mWhere;
    std::vector<std::function<void()>> mDeferred;
};
} // namespace

ConfigNode ConfigLoader::Read(const AssetNode& node) {
    ConfigContext ctx(node.file + ":" + std::to_string(node.line));
    const ClassInfo* info = Registry::Find(node.element);
    // Fail has to leave by throwing, as info is dereferenced right after.
    if (!info) ctx.Fail("unknown class '" + node.element + "'");
    if (!info->make) ctx.Fail("class '" + node.element + "' cannot be made");
    ConfigNode out;
    out.value = info->Make();
    for (auto& [field, text] : node.attributes) {
        auto* setter = info->FindField(field);
        if (!setter) ctx.Fail("class '" + node.element + "' has no field '" + field + "'");
        (*setter)(out.value.get(), text, ctx);
    }
    // Runs after the last attribute, so deferred work sees all the fields set, but before any
    // child is read.
    ctx.RunDeferred();
    // Children keep their document order; a fault in one abandons the whole tree.
    for (auto& child : node.children)
        out.children.push_back(Read(child));
    return out;
}

} // namespace hv
