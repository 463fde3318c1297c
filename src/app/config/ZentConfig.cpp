/*
 * Turns XML assets into configuration objects through a table of registered classes. Load checks
 * that the file exists and fetches its root; FromAsset looks up the root element's name, makes the
 * object, reads its attributes and then its children. An absent file gives null, while a file that
 * is present but does not fit its class raises an error, so a typing mistake is not taken for a
 * missing asset.
 */
#include "app/config/ZentConfig.h"
#include "app/config/SlotPopupConfig.h"
#include "engine/Engine.h"
#include <filesystem>

namespace hv {

// Registered with the table itself, so that every program that reads configuration knows it, not only those that
// link the pop-ups' openers.
HV_CONFIG(SlotPopupConfig);

namespace {

// Built on first use, so a class registered before this file's own statics are set up still finds
// the map. The transparent std::less<> lets a string_view be looked up without making a string.
std::map<std::string, ConfigTypes::Info, std::less<>>& Table() {
    static std::map<std::string, ConfigTypes::Info, std::less<>> table;
    return table;
}

/// Configuration fields name no objects: references and deferred work have nothing to bind to.
class ConfigFieldContext final : public FieldContext {
public:
    explicit ConfigFieldContext(const AssetNode& node) : mWhere(node.Where()) {}
    Ref<Object> Lookup(std::string_view id) const override {
        Fail("a configuration names no objects: #" + std::string(id));
    }
    Ref<Object> Self() const override { return nullptr; }
    // Run at once, since no later binding stage follows for a configuration.
    void Defer(std::function<void()> fn) override { fn(); }
    std::string Where() const override { return mWhere; }

private:
    std::string mWhere;
};

} // namespace

// The pointer stays good while other classes are added, because std::map does not move its
// entries.
const ConfigTypes::Info* ConfigTypes::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void ConfigTypes::Add(Info info) {
    // The name is copied out first because info is moved into the map in the same call.
    // Registering a name again replaces the earlier entry.
    auto name = info.name;
    Table().insert_or_assign(std::move(name), std::move(info));
}

void ConfigTypes::ReadFields(const Info& info, ZentConfig& config, const AssetNode& node) {
    ConfigFieldContext ctx(node);
    for (auto& [name, text] : node.attributes) {
        // These two belong to every configuration, so they are matched before the class's own
        // fields and a class cannot redefine them.
        if (name == "AssetName") {
            config.AssetName = text;
        } else if (name == "AssetReference") {
            config.AssetReference = text;
        } else if (auto it = info.fields.find(name); it != info.fields.end()) {
            it->second(config, text, ctx);
        } else {
            ctx.Fail(info.name + " has no field '" + name + "'");
        }
    }
}

void ConfigTypes::ReadRow(
    const std::map<std::string, std::function<void(std::string_view, FieldContext&)>, std::less<>>& fields,
    const AssetNode& node) {
    ConfigFieldContext ctx(node);
    for (auto& [name, text] : node.attributes) {
        auto it = fields.find(name);
        // Relies on Fail not returning, as the next line uses the iterator.
        if (it == fields.end()) ctx.Fail(node.element + " has no field '" + name + "'");
        it->second(text, ctx);
    }
}

void ZentConfig::ReadChild(const AssetNode& child) {
    throw AssetError(child.Where() + ": unexpected element <" + child.element + ">");
}

bool ZentConfig::Exists(std::string_view name) {
    // Refusing ".." anywhere keeps the name from climbing out of the config folder; a subfolder
    // such as "account/Name" passes.
    if (!Engine::Exists() || name.empty() || name.find("..") != std::string_view::npos) return false;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(Engine::Get().GetAssets().PathOf("config/" + std::string(name) + ".xml"),
                                            ec);
}

std::shared_ptr<ZentConfig> ZentConfig::Load(std::string_view name) {
    if (!Exists(name)) return nullptr;
    auto root = Engine::Get().GetAssets().Config(name);
    return FromAsset(*root, name);
}

std::shared_ptr<ZentConfig> ZentConfig::FromAsset(const AssetNode& root, std::string_view assetName) {
    auto* info = ConfigTypes::Find(root.element);
    if (!info) throw AssetError(root.Where() + ": unknown configuration class '" + root.element + "'");
    auto config = info->make();
    // Set before the attributes are read, so an AssetName attribute in the file wins over the name
    // it was loaded by.
    config->AssetName = std::string(assetName);
    ConfigTypes::ReadFields(*info, *config, root);
    // Children come after the attributes, so ReadChild can count on the object's own fields being
    // filled.
    for (auto& child : root.children)
        config->ReadChild(child);
    return config;
}

} // namespace hv
