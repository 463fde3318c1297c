/*
 * Keeps the one instance of each scene entry and hands out const references to it. The accessors
 * go through a single function-local registry, so whichever is called first builds the 27 scenes
 * together with their views. Beside the typed members stands a list of base pointers, which lets
 * code walk the scenes without knowing their types; the reset hook uses that list to drop view
 * data. The entries are not rebuilt on reset, so a scene or view can be compared by address before
 * and after one.
 */
#include "app/nav/ZENTGameState.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
// Members are built in table order, once, on first use.
struct Registry {
    ZENTGameState::SplashScreenScene splash;
    ZENTGameState::LoginScene login;
    ZENTGameState::LoginPortraitScene loginPortrait;
    ZENTGameState::PortraitLaunchScene launch;
    ZENTGameState::UserProfileScene userProfile;
    ZENTGameState::TransactionHistoryScene transactionHistory;
    ZENTGameState::SettingsScene settings;
    ZENTGameState::BuyChipsScene buyChips;
    ZENTGameState::AddFundsScene addFunds;
    ZENTGameState::WithdrawFundsScene withdrawFunds;
    ZENTGameState::AccountFundsScene accountFunds;
    ZENTGameState::ApplicationLauncherScene launcher;
    ZENTGameState::SwitchGameScene switchGame;
    ZENTGameState::SlotMachineScene slotMachine;
    ZENTGameState::SlotMAchineScene3x1 slotMachine3x1;
    ZENTGameState::SlotMAchineScene3x3 slotMachine3x3;
    ZENTGameState::SlotLobbyScene slotLobby;
    ZENTGameState::WebCasinoScene webCasino;
    ZENTGameState::SlotLobbySceneVip slotLobbyVip;
    ZENTGameState::BRIXGameScene brixGame;
    ZENTGameState::BRIXLobbyScene brixLobby;
    ZENTGameState::HVSportsWebScene sportsWeb;
    ZENTGameState::HVWebScene webScreen;
    ZENTGameState::HVTrellisLinkScene trellisLink;
    ZENTGameState::HVTrellisLinkLandscape trellisLandscape;
    ZENTGameState::HVTrellisLinkPortrait trellisPortrait;
    ZENTGameState::HVLineBustingScene lineBusting;
    // A new scene needs both a member above and an entry here. With the member alone its accessor
    // would work, but Scenes() would not list it and a reset would leave its view data in place.
    // The pointers refer to members of this same object, so a Registry must stay where it was
    // built.
    std::vector<const SceneID*> all{
        &splash,           &login,           &loginPortrait,  &launch,         &userProfile,  &transactionHistory,
        &settings,         &buyChips,        &addFunds,       &withdrawFunds,  &accountFunds, &launcher,
        &switchGame,       &slotMachine,     &slotMachine3x1, &slotMachine3x3, &slotLobby,    &webCasino,
        &slotLobbyVip,     &brixGame,        &brixLobby,      &sportsWeb,      &webScreen,    &trellisLink,
        &trellisLandscape, &trellisPortrait, &lineBusting};
};

// The local static is built by the first caller, so code running during the static initialization
// of another source file still gets a complete table. The language also guarantees one
// construction if two threads arrive together.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The entries stay (everyone holds their addresses); only the data attached at run time goes.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    // If nothing used the table before the reset, this call builds it first and the loop then
    // clears data that was never set.
    for (auto* scene : TheRegistry().all) {
        // The list holds const pointers, yet the data can be cleared through them: attached view
        // data is the part of an entry that may change while holders see the rest as constant.
        scene->SetViewData(std::nullopt);
        for (auto* view : scene->Views())
            view->SetViewData(std::nullopt);
    }
});
} // namespace

const ZENTGameState::SplashScreenScene& ZENTGameState::SplashScreen() { return TheRegistry().splash; }
const ZENTGameState::LoginScene& ZENTGameState::Login() { return TheRegistry().login; }
const ZENTGameState::LoginPortraitScene& ZENTGameState::LoginPortrait() { return TheRegistry().loginPortrait; }
// This is scene 35, the portrait launch screen; the application launcher is a different entry,
// scene 24, reached through ApplicationLauncher().
const ZENTGameState::PortraitLaunchScene& ZENTGameState::LaunchScene() { return TheRegistry().launch; }
const ZENTGameState::UserProfileScene& ZENTGameState::UserProfile() { return TheRegistry().userProfile; }
const ZENTGameState::TransactionHistoryScene& ZENTGameState::TransactionHistory() {
    return TheRegistry().transactionHistory;
}
const ZENTGameState::SettingsScene& ZENTGameState::Settings() { return TheRegistry().settings; }
const ZENTGameState::BuyChipsScene& ZENTGameState::BuyChips() { return TheRegistry().buyChips; }
const ZENTGameState::AddFundsScene& ZENTGameState::AddFunds() { return TheRegistry().addFunds; }
const ZENTGameState::WithdrawFundsScene& ZENTGameState::WithDrawFunds() { return TheRegistry().withdrawFunds; }
const ZENTGameState::AccountFundsScene& ZENTGameState::AccountFunds() { return TheRegistry().accountFunds; }
const ZENTGameState::ApplicationLauncherScene& ZENTGameState::ApplicationLauncher() { return TheRegistry().launcher; }
const ZENTGameState::SwitchGameScene& ZENTGameState::SwitchGame() { return TheRegistry().switchGame; }
const ZENTGameState::SlotMachineScene& ZENTGameState::SlotMachine() { return TheRegistry().slotMachine; }
const ZENTGameState::SlotMAchineScene3x1& ZENTGameState::SlotMachine3x1() { return TheRegistry().slotMachine3x1; }
const ZENTGameState::SlotMAchineScene3x3& ZENTGameState::SlotMachine3x3() { return TheRegistry().slotMachine3x3; }
const ZENTGameState::SlotLobbyScene& ZENTGameState::SlotLobby() { return TheRegistry().slotLobby; }
const ZENTGameState::WebCasinoScene& ZENTGameState::WebCasino() { return TheRegistry().webCasino; }
const ZENTGameState::SlotLobbySceneVip& ZENTGameState::SlotLobbyVip() { return TheRegistry().slotLobbyVip; }
const ZENTGameState::BRIXGameScene& ZENTGameState::BRIXGame() { return TheRegistry().brixGame; }
const ZENTGameState::BRIXLobbyScene& ZENTGameState::BRIXLobby() { return TheRegistry().brixLobby; }
const ZENTGameState::HVSportsWebScene& ZENTGameState::HVSportsWeb() { return TheRegistry().sportsWeb; }
const ZENTGameState::HVWebScene& ZENTGameState::HVWebScreen() { return TheRegistry().webScreen; }
const ZENTGameState::HVTrellisLinkScene& ZENTGameState::HVTrellisLink() { return TheRegistry().trellisLink; }
const ZENTGameState::HVTrellisLinkLandscape& ZENTGameState::HVTrellisLandscape() {
    return TheRegistry().trellisLandscape;
}
const ZENTGameState::HVTrellisLinkPortrait& ZENTGameState::HVTrellisPortrait() { return TheRegistry().trellisPortrait; }
const ZENTGameState::HVLineBustingScene& ZENTGameState::HVLineBusting() { return TheRegistry().lineBusting; }
// Returns the list itself and not a copy. Its order is the order of the registry members, not of
// scene numbers: the third entry is scene 34 and the fourth scene 35, followed by scene 10.
const std::vector<const SceneID*>& ZENTGameState::Scenes() { return TheRegistry().all; }

} // namespace hv
