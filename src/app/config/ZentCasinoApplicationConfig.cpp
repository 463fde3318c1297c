/*
 * Decides which view, loader and dependency asset the client uses, mostly from the app mode and
 * the scene of the requested view. PreloadConfig can switch the mode to SPORTS, and LobbyScreen
 * and LoadDependency read the mode at each call, so their answers follow the switch. CheckView
 * rewrites a sign-in view to its portrait counterpart.
 */
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/nav/AbstractLoadView.h"
#include "app/nav/ZENTGameState.h"

namespace hv {

namespace {
// Positions handed to GetApplicationDependencyAssetPath; they have to agree with the order in
// which it numbers the assets.
constexpr int kDefaultDependencyIndex = 0;
constexpr int kSportsDependencyIndex = 1;
constexpr int kShowDependencyIndex = 2;

bool SessionActive() {
    auto& isActive = AppNeighbours::Get().isSessionActive;
    // The hook is tested before the call, so while none is set the client counts as signed out and
    // starts at the login screen.
    return isActive && isActive();
}

/// A loader for a slot scene starts from the game the last loader of that scene left in its ViewData.
std::shared_ptr<AbstractLoadView> SlotLoader(const char* name, const SceneID& scene) {
    auto loader = AbstractLoadView::MakeLoader(name);
    // ViewData is read from the ZENTGameState entry passed in, not from the requested view's
    // scene. Without it the loader keeps the arguments it was made with.
    if (loader && scene.ViewData) loader->mArgs = scene.ViewData;
    return loader;
}
} // namespace

const ViewID* ZentCasinoApplicationConfig::DEFAULT_VIEW() { return SessionActive() ? LobbyScreen() : LoginScreen(); }

const ViewID* ZentCasinoApplicationConfig::SplashScreen() { return &ZENTGameState::SplashScreen().SplashScreen; }

const ViewID* ZentCasinoApplicationConfig::LoginScreen() { return &ZENTGameState::Login().WelcomScreen; }

const ViewID* ZentCasinoApplicationConfig::LobbyScreen() {
    // Modes other than SPORTS and BRIX get the slot lobby.
    if (AppMode() == Mode::SPORTS) return &ZENTGameState::HVSportsWeb().HVSportsWebView;
    if (AppMode() == Mode::BRIX) return &ZENTGameState::BRIXLobby().BRIXLobbyView;
    return &ZENTGameState::SlotLobby().SlotLobbyView;
}

std::shared_ptr<AbstractLoadView> ZentCasinoApplicationConfig::GetLoader(const ViewID* view) {
    if (!view) return nullptr;
    // The profile is matched by view and before the scenes, so the other views of its scene do not
    // get this loader.
    if (ViewID::AreEqual(view, &ZENTGameState::UserProfile().UserProfile))
        return AbstractLoadView::MakeLoader(kUserProfileLoader);
    const SceneID* scene = view->Scene;
    if (SceneID::AreEqual(scene, &ZENTGameState::SlotMachine()))
        return SlotLoader(kPellowGameLoader, ZENTGameState::SlotMachine());
    // Of the slot scenes, this one alone uses kSlotGameLoader. A scene that matches none of these
    // tests gets null, meaning this class has no loader for it.
    if (SceneID::AreEqual(scene, &ZENTGameState::SlotMachine3x1()))
        return SlotLoader(kSlotGameLoader, ZENTGameState::SlotMachine3x1());
    if (SceneID::AreEqual(scene, &ZENTGameState::SlotMachine3x3()))
        return SlotLoader(kPellowGameLoader, ZENTGameState::SlotMachine3x3());
    if (SceneID::AreEqual(scene, &ZENTGameState::WebCasino()))
        return SlotLoader(kPellowGameLoader, ZENTGameState::WebCasino());
    return nullptr;
}

// The constructor also calls this to fill mDependencies, so a later mode change needs a new call
// to obtain the other asset.
std::shared_ptr<ApplicationDependencies> ZentCasinoApplicationConfig::LoadDependency() {
    int index = AppMode() == Mode::SPORTS ? kSportsDependencyIndex
                : AppMode() == Mode::BRIX ? kShowDependencyIndex
                                          : kDefaultDependencyIndex;
    return GetApplicationDependencyAssetByPath(GetApplicationDependencyAssetPath(index));
}

bool ZentCasinoApplicationConfig::PreloadConfig(const ViewID* view) {
    // Switches the mode in one direction only: other views leave it as it is, and the result is
    // true either way.
    if (view && (view->Equals(&ZENTGameState::LoginPortrait()) || view->Equals(&ZENTGameState::HVSportsWeb())))
        UpdateMode(Mode::SPORTS);
    return true;
}

void ZentCasinoApplicationConfig::CheckView(const ViewID*& view) {
    auto landscape = ZENTGameState::Login().All();
    auto portrait = ZENTGameState::LoginPortrait().All();
    // Pairs the two scenes by position, so both must list their views in the same order and the
    // portrait list must be at least as long. A view found at landscape[2] becomes portrait[2];
    // one already at portrait[2] is assigned to itself.
    for (size_t i = 0; i < landscape.size(); ++i) {
        // By entry, not by number: view 99 is also "About" of the settings scene, which must stay where it is.
        if (view == landscape[i] || view == portrait[i]) {
            view = portrait[i];
            return;
        }
    }
}

} // namespace hv
