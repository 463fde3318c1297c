#include "app/config/ZentConfig.h"
#include "engine/Engine.h"
#include <filesystem>

namespace hv {

HV_COMPONENT(ZentConfig);

namespace {

std::string Where(const AssetNode& node) { return node.file + ":" + std::to_string(node.line); }

/// Configuration fields name no objects: references have nothing to bind to.
class ConfigFieldContext final : public FieldContext {
public:
    explicit ConfigFieldContext(const AssetNode& node) : mWhere(::hv::Where(node)) {}
    Ref<Object> Lookup(std::string_view) const override { return nullptr; }
    Ref<Object> Self() const override { return nullptr; }
    void Defer(std::function<void()> fn) override { fn(); }
    std::string Where() const override { return mWhere; }

private:
    std::string mWhere;
};

} // namespace

void ZentConfig::Describe(Class<ZentConfig>& c) {
    c.Field("AssetName", &ZentConfig::AssetName);
    c.Field("AssetReference", &ZentConfig::AssetReference);
}

void ZentConfig::ReadChild(const AssetNode& child) {
    throw AssetError(Where(child) + ": unexpected element <" + child.element + ">");
}

bool ZentConfig::Exists(std::string_view name) {
    if (!Engine::Exists() || name.empty() || name.find("..") != std::string_view::npos) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(Engine::Get().GetAssets().PathOf("config/" + std::string(name) + ".xml"),
                                            ec);
}

std::shared_ptr<ZentConfig> ZentConfig::Load(std::string_view name) {
    if (!Exists(name)) return nullptr;
    auto root = Engine::Get().GetAssets().Config(name);
    return FromAsset(*root, name);
}

std::unique_ptr<Component> ZentConfig::ReadFields(const AssetNode& root) {
    ConfigFieldContext ctx(root);
    const ClassInfo* info = Registry::Find(root.element);
    if (!info) ctx.Fail("unknown configuration class '" + root.element + "'");
    if (!info->make) ctx.Fail("class '" + root.element + "' cannot be made");
    auto made = info->Make();
    for (auto& [field, text] : root.attributes) {
        auto* setter = info->FindField(field);
        if (!setter) ctx.Fail(root.element + " has no field '" + field + "'");
        (*setter)(made.get(), text, ctx);
    }
    return made;
}

std::shared_ptr<ZentConfig> ZentConfig::FromAsset(const AssetNode& root, std::string_view assetName) {
    auto made = ReadFields(root);
    auto* raw = dynamic_cast<ZentConfig*>(made.get());
    if (!raw) throw AssetError(Where(root) + ": class '" + root.element + "' is not a configuration");
    made.release();
    std::shared_ptr<ZentConfig> config(raw);
    if (config->AssetName.empty()) config->AssetName = std::string(assetName);
    for (auto& child : root.children)
        config->ReadChild(child);
    return config;
}

} // namespace hv
