/*
 * Turns a parsed dependency asset into an object whose members point at loaded configurations.
 * Load fetches the tree by name and hands FromAsset a loader that logs missing members; FromAsset
 * checks the tree and fills the object through a table that pairs attribute names with class
 * members. A mistake in the structure throws, while a member whose asset is missing just stays
 * null.
 */
#include "app/config/ApplicationDependencies.h"
#include "app/config/AnimationConfig.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include <utility>

namespace hv {

// Members whose class no code of the app reads are registered here, beside the list, so that every program that
// reads the list can load it whole.
HV_CONFIG(AnimationConfig);

namespace {
using Member = std::shared_ptr<const ZentConfig> ApplicationDependencies::*;
// Ties an attribute name to the member it fills. A member added to the class needs a row here too,
// or an asset that names it is rejected as having no such member.
const std::pair<const char*, Member> kMembers[] = {
    {"_StatusDialougeConfig", &ApplicationDependencies::_StatusDialougeConfig},
    {"_AlertDialougeConfig", &ApplicationDependencies::_AlertDialougeConfig},
    {"_NotificationConfig", &ApplicationDependencies::_NotificationConfig},
    {"_PurchaseConfig", &ApplicationDependencies::_PurchaseConfig},
    {"_CommonAlerts", &ApplicationDependencies::_CommonAlerts},
    {"_OnBoardConfig", &ApplicationDependencies::_OnBoardConfig},
    {"_SoundConfig", &ApplicationDependencies::_SoundConfig},
    {"_AnimationConfig", &ApplicationDependencies::_AnimationConfig},
    {"_URIConfig", &ApplicationDependencies::_URIConfig},
    {"_EmbeddedGamesConfig", &ApplicationDependencies::_EmbeddedGamesConfig},
    {"_LocationConfig", &ApplicationDependencies::_LocationConfig},
};
constexpr const char* kElement = "ApplicationDependencies";

} // namespace

std::shared_ptr<ApplicationDependencies> ApplicationDependencies::Load(std::string_view name) {
    if (!ZentConfig::Exists(name)) return nullptr;
    auto deps = FromAsset(*Engine::Get().GetAssets().Config(name), [](std::string_view member) {
        auto config = ZentConfig::Load(member);
        if (!config)
            GorvikUtils::Log("configuration asset '" + std::string(member) + "' is missing", ZENTLogType::Critical);
        return config;
    });
    // FromAsset sees only the tree, so the name is filled in here; an object built directly
    // through FromAsset keeps it empty.
    deps->AssetName = std::string(name);
    return deps;
}

std::shared_ptr<ApplicationDependencies>
ApplicationDependencies::FromAsset(const AssetNode& root,
                                   const std::function<std::shared_ptr<ZentConfig>(std::string_view)>& load) {
    if (root.element != kElement) throw AssetError(root.Where() + ": expected <" + kElement + ">");
    if (!root.children.empty()) throw AssetError(root.children.front().Where() + ": unexpected element");
    auto deps = std::make_shared<ApplicationDependencies>();
    for (auto& [name, value] : root.attributes) {
        auto it = std::find_if(std::begin(kMembers), std::end(kMembers), [&](auto& m) { return name == m.first; });
        if (it == std::end(kMembers))
            throw AssetError(root.Where() + ": ApplicationDependencies has no member '" + name + "'");
        // The name lookup comes before this test: _SoundConfig="" leaves a null member without
        // calling load, but an unknown name throws even when its value is empty.
        if (!value.empty()) (*deps).*(it->second) = load(value);
    }
    return deps;
}

} // namespace hv
