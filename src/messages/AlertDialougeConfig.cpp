#include "messages/AlertDialougeConfig.h"

#include "messages/ConfigRows.h"

namespace hv {

std::shared_ptr<AlertDialougeConfig> AlertDialougeConfig::Load(std::string_view name) {
    auto asset = config_rows::LoadAsset(name);
    return asset ? FromAsset(*asset) : nullptr;
}

void AlertDialougeConfig::ReadChild(const AssetNode& row) {
    using namespace config_rows;
    if (row.element != "AlertDialougeItem") Fail(row, "unknown row " + row.element);
    AlertDialougeItem item;
    Read(row,
         {
             {"_Category", [&](const std::string& v) { item._Category = ParseEnum<AlertDialougeCategory>(row, v); }},
             {"_TypeID", [&](const std::string& v) { item._TypeID = ParseEnum<AlertDialougeTypeID>(row, v); }},
             {"_PrefabRef", [&](const std::string& v) { item._PrefabRef = TemplateName(row, v); }},
         });
    _Types.push_back(std::move(item));
}

void AlertDialougeConfig::Describe(ConfigClass<AlertDialougeConfig>& c) {}
HV_CONFIG(AlertDialougeConfig);

std::shared_ptr<AlertDialougeConfig> AlertDialougeConfig::FromAsset(const AssetNode& root) {
    using namespace config_rows;
    if (root.element != "AlertDialougeConfig") Fail(root, "not an AlertDialougeConfig: " + root.element);
    auto config = std::make_shared<AlertDialougeConfig>();
    Read(root, {{"AssetName", [&](const std::string& v) { config->AssetName = v; }}});
    for (auto& row : root.children)
        config->ReadChild(row);
    return config;
}

} // namespace hv
