#pragma once
// The configuration assets of one app mode, each member naming another configuration asset by name:
//
//   <ApplicationDependencies _URIConfig="URIConfig" _SoundConfig="SlotSounds"/>
//
// A member that is not given, or names an asset that is not there, reads as nothing; each reader decides what that
// means. Readers take the kind they expect: Dependencies()->_URIConfig->LoadConfig<URIConfig>().
#include "app/config/ZentConfig.h"
#include <memory>

namespace hv {

class ApplicationDependencies {
public:
    std::string AssetName; // the dependency asset it was read from
    std::shared_ptr<const ZentConfig> _StatusDialougeConfig;
    std::shared_ptr<const ZentConfig> _AlertDialougeConfig;
    std::shared_ptr<const ZentConfig> _NotificationConfig;
    std::shared_ptr<const ZentConfig> _PurchaseConfig;
    std::shared_ptr<const ZentConfig> _CommonAlerts;
    std::shared_ptr<const ZentConfig> _OnBoardConfig;
    std::shared_ptr<const ZentConfig> _SoundConfig;
    std::shared_ptr<const ZentConfig> _AnimationConfig;
    std::shared_ptr<const ZentConfig> _URIConfig;
    std::shared_ptr<const ZentConfig> _EmbeddedGamesConfig;
    std::shared_ptr<const ZentConfig> _LocationConfig;

    /// Reads the dependency asset of that name; nothing when there is none. Throws AssetError when it is broken.
    static std::shared_ptr<ApplicationDependencies> Load(std::string_view name);
    /// From a parsed tree; `load` turns a member's asset name into its configuration.
    static std::shared_ptr<ApplicationDependencies>
    FromAsset(const AssetNode& root, const std::function<std::shared_ptr<ZentConfig>(std::string_view)>& load);
};

} // namespace hv
