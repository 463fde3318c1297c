#pragma once
// The edition's answers about navigation for the current app mode: the splash, sign-in, lobby and default views,
// the loader a view needs, how a requested view is rewritten, and whether a switch may go on. It owns the app mode
// and the developer settings. The instance is thrown away and built again whenever the mode changes, so everything
// read through it afterwards (templates, endpoint table, sounds) belongs to the new mode.
#include "app/config/ApplicationDependencies.h"
#include "app/config/DeveloperSettings.h"
#include "base/EnumNames.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

class AbstractLoadView;
class ViewID;

class ApplicationConfig {
public:
    enum class Mode { NONE = 0, SLOTS = 1, BRIX = 2, SPORTS = 3 };

    virtual ~ApplicationConfig() = default;

    /// The current configuration, built for the current mode on first use.
    static ApplicationConfig& Instance();
    /// The developer settings: the edition's asset, or defaults when it ships none. Kept for the process.
    static DeveloperSettings& DeveloperConfig();
    /// The current app mode; NONE at start, changed only by UpdateMode.
    static Mode AppMode();
    /// Switches the mode: a new configuration for it, the busy dialog and the sound reloaded. The same mode again
    /// changes nothing.
    static void UpdateMode(Mode mode);
    static bool CheckMode(Mode mode) { return AppMode() == mode; }

    /// The dependency asset paths of this edition: 0 for the slots, 1 for SPORTS, 2 for the show (BRIX); empty
    /// beyond.
    static std::string GetApplicationDependencyAssetPath(int index = 0);
    /// The file name of a path without ".asset"; empty for an empty path.
    static std::string GetApplicationDependencyAssetName(const std::string& path);
    static std::shared_ptr<ApplicationDependencies> GetApplicationDependencyAssetByPath(const std::string& path);

    virtual const ViewID* DEFAULT_VIEW() = 0;
    virtual const ViewID* SplashScreen() = 0;
    virtual const ViewID* LoginScreen() = 0;
    virtual const ViewID* LobbyScreen() = 0;
    virtual std::shared_ptr<AbstractLoadView> GetLoader(const ViewID* view) = 0;
    virtual std::shared_ptr<ApplicationDependencies> LoadDependency() = 0;
    /// Asked right before each switch; false stops the switch.
    virtual bool PreloadConfig(const ViewID*) { return true; }
    /// May replace the requested view before it is processed.
    virtual void CheckView(const ViewID*&) {}
    virtual Mode GetDefaultMode() { return Mode::NONE; }

    /// This mode's configuration assets; a missing asset is logged (Critical) and reads as nothing.
    std::shared_ptr<ApplicationDependencies> Dependencies();

protected:
    std::shared_ptr<ApplicationDependencies> mDependencies;
};

HV_ENUM_NAMES(ApplicationConfig::Mode, NONE, SLOTS, BRIX, SPORTS)

/// The configuration asset that the current app mode names in that member; while the mode's dependencies do not
/// name one, the asset of the same name as its class, when the edition ships it.
inline std::shared_ptr<const ZentConfig>
DependencyOr(std::shared_ptr<const ZentConfig> ApplicationDependencies::* member, std::string_view fallbackName) {
    auto dependencies = ApplicationConfig::Instance().Dependencies();
    if (dependencies && dependencies.get()->*member) return dependencies.get()->*member;
    return ZentConfig::Load(fallbackName);
}

} // namespace hv
