/*
 * Helpers that turn the attributes of a configuration node into typed fields. Read dispatches each
 * attribute to its setter, and every refusal goes through Fail, which puts file and line before
 * the reason.
 */
#include "messages/ConfigRows.h"

#include "engine/Engine.h"

#include <filesystem>

namespace hv::config_rows {

std::shared_ptr<const AssetNode> LoadAsset(std::string_view name) {
    if (name.empty() || !Engine::Exists()) return nullptr;
    auto& assets = Engine::Get().GetAssets();
    // Tested beforehand so that a missing file gives null and Config is asked only for files that
    // exist.
    if (!std::filesystem::exists(assets.PathOf("config/" + std::string(name) + ".xml"))) return nullptr;
    return assets.Config(name);
}

void Fail(const AssetNode& node, const std::string& why) {
    throw AssetError(node.file + ":" + std::to_string(node.line) + ": " + why);
}

void Read(const AssetNode& node, const std::map<std::string, Setter, std::less<>>& setters) {
    // Setters run as attributes are met, so those before an unknown one have already written their
    // fields when Fail throws.
    for (auto& [name, value] : node.attributes) {
        auto setter = setters.find(name);
        if (setter == setters.end()) Fail(node, "unknown attribute " + name + " of " + node.element);
        setter->second(value);
    }
}

std::string TemplateName(const AssetNode& node, const std::string& text) {
    if (!text.empty() && !Engine::Get().GetAssets().HasTemplate(text)) Fail(node, "no template " + text);
    return text;
}

} // namespace hv::config_rows
