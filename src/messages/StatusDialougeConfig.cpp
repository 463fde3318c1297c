#include "messages/StatusDialougeConfig.h"

#include "messages/ConfigRows.h"

namespace hv {

std::shared_ptr<StatusDialougeConfig> StatusDialougeConfig::Load(std::string_view name) {
    auto asset = config_rows::LoadAsset(name);
    return asset ? FromAsset(*asset) : nullptr;
}

void StatusDialougeConfig::ReadChild(const AssetNode& row) {
    using namespace config_rows;
    if (row.element != "StatusDialougeItem") Fail(row, "unknown row " + row.element);
    StatusDialougeItem item;
    Read(row, {
                  {"_Type", [&](const std::string& v) { item._Type = ParseEnum<StatusDialougeType>(row, v); }},
                  {"_PrefabRef", [&](const std::string& v) { item._PrefabRef = TemplateName(row, v); }},
              });
    _Types.push_back(std::move(item));
}

void StatusDialougeConfig::Describe(ConfigClass<StatusDialougeConfig>& c) {
    c.Field("_ProgressDialogWithAction", &StatusDialougeConfig::_ProgressDialogWithAction);
}
HV_CONFIG(StatusDialougeConfig);

std::shared_ptr<StatusDialougeConfig> StatusDialougeConfig::FromAsset(const AssetNode& root) {
    using namespace config_rows;
    if (root.element != "StatusDialougeConfig") Fail(root, "not a StatusDialougeConfig: " + root.element);
    auto config = std::make_shared<StatusDialougeConfig>();
    Read(root, {
                   {"AssetName", [&](const std::string& v) { config->AssetName = v; }},
                   {"_ProgressDialogWithAction",
                    [&](const std::string& v) { config->_ProgressDialogWithAction = TemplateName(root, v); }},
               });
    for (auto& row : root.children)
        config->ReadChild(row);
    return config;
}

} // namespace hv
