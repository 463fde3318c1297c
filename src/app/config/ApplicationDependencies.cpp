#include "app/config/ApplicationDependencies.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"

namespace hv {

HV_COMPONENT(ApplicationDependencies);

namespace {
constexpr const char* kElement = "ApplicationDependencies";
std::string Where(const AssetNode& node) { return node.file + ":" + std::to_string(node.line); }
} // namespace

void ApplicationDependencies::Describe(Class<ApplicationDependencies>& c) {
    c.Field("_StatusDialougeConfig", &ApplicationDependencies::mStatusName);
    c.Field("_AlertDialougeConfig", &ApplicationDependencies::mAlertName);
    c.Field("_NotificationConfig", &ApplicationDependencies::mNotificationName);
    c.Field("_PurchaseConfig", &ApplicationDependencies::mPurchaseName);
    c.Field("_CommonAlerts", &ApplicationDependencies::mCommonAlertsName);
    c.Field("_OnBoardConfig", &ApplicationDependencies::mOnBoardName);
    c.Field("_SoundConfig", &ApplicationDependencies::mSoundName);
    c.Field("_AnimationConfig", &ApplicationDependencies::mAnimationName);
    c.Field("_URIConfig", &ApplicationDependencies::mUriName);
    c.Field("_EmbeddedGamesConfig", &ApplicationDependencies::mEmbeddedGamesName);
    c.Field("_LocationConfig", &ApplicationDependencies::mLocationName);
}

std::shared_ptr<ApplicationDependencies> ApplicationDependencies::Load(std::string_view name) {
    if (!ZentConfig::Exists(name)) return nullptr;
    auto deps = FromAsset(*Engine::Get().GetAssets().Config(name), [](std::string_view member) {
        auto config = ZentConfig::Load(member);
        if (!config)
            GorvikUtils::Log("configuration asset '" + std::string(member) + "' is missing", ZENTLogType::Critical);
        return config;
    });
    deps->AssetName = std::string(name);
    return deps;
}

std::shared_ptr<ApplicationDependencies>
ApplicationDependencies::FromAsset(const AssetNode& root,
                                   const std::function<std::shared_ptr<ZentConfig>(std::string_view)>& load) {
    if (root.element != kElement) throw AssetError(Where(root) + ": expected <" + kElement + ">");
    if (!root.children.empty()) throw AssetError(Where(root.children.front()) + ": unexpected element");
    auto made = ZentConfig::ReadFields(root);
    std::shared_ptr<ApplicationDependencies> deps(static_cast<ApplicationDependencies*>(made.release()));
    auto resolve = [&](const std::string& name) { return name.empty() ? nullptr : load(name); };
    auto& d = *deps;
    d._StatusDialougeConfig = resolve(d.mStatusName);
    d._AlertDialougeConfig = resolve(d.mAlertName);
    d._NotificationConfig = resolve(d.mNotificationName);
    d._PurchaseConfig = resolve(d.mPurchaseName);
    d._CommonAlerts = resolve(d.mCommonAlertsName);
    d._OnBoardConfig = resolve(d.mOnBoardName);
    d._SoundConfig = resolve(d.mSoundName);
    d._AnimationConfig = resolve(d.mAnimationName);
    d._URIConfig = resolve(d.mUriName);
    d._EmbeddedGamesConfig = resolve(d.mEmbeddedGamesName);
    d._LocationConfig = resolve(d.mLocationName);
    return deps;
}

} // namespace hv
