#pragma once
// The edition this client builds: the slots lobby (the sports web lobby in the sports mode), loaders for the
// profile and the slot-game scenes, and every sign-in view moved to the portrait sign-in scene.
#include "app/config/ApplicationConfig.h"

namespace hv {

class ZentCasinoApplicationConfig final : public ApplicationConfig {
public:
    /// Loaders by name; their owners register them (AbstractLoadView::RegisterLoader).
    static constexpr const char* kUserProfileLoader = "UserProfileLoader";
    static constexpr const char* kPellowGameLoader = "PellowGameLoader";
    static constexpr const char* kSlotGameLoader = "SlotGameLoader";

    ZentCasinoApplicationConfig() { mDependencies = LoadDependency(); }

    const ViewID* DEFAULT_VIEW() override;
    const ViewID* SplashScreen() override;
    const ViewID* LoginScreen() override;
    const ViewID* LobbyScreen() override;
    std::shared_ptr<AbstractLoadView> GetLoader(const ViewID* view) override;
    std::shared_ptr<ApplicationDependencies> LoadDependency() override;
    bool PreloadConfig(const ViewID* view) override;
    void CheckView(const ViewID*& view) override;
    Mode GetDefaultMode() override { return Mode::SLOTS; }
};

} // namespace hv
