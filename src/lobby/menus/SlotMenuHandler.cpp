/*
 * Runs the lobby's menus: it requests the footer or quick menu, shows the rows and carries out the
 * tapped item. A footer is requested on enabling or on the first frame and again when the
 * line-busting broadcast arrives; a quick menu answer is parsed here and handed to a new pop-up.
 * Rows report taps to ItemClicked, which runs the action and then closes the menu that was open.
 * The landing page variant first uses up the items that came with the landing data before asking
 * the server.
 */
#include "lobby/menus/SlotMenuHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/GuestUserContent.h"
#include "account/session/AuthService.h"
#include "account/session/LogoutHandler.h"
#include "account/settings/SlotGameSettings.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"
#include "app/nav/ZentSceneManager.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Image.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/menus/HowToLoader.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "messages/StatusDialog.h"
#include "messages/inbox/InboxLoader.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/RtsManager.h"
#include "operator/card/TrellisCardHandler.h"
#include "slots/tournament/GlobalLeaderboardLoader.h"

namespace hv {

namespace {
constexpr const char* kDefaultLobby = "DEFAULT";

// Without a view controller the call does nothing, so callers need no check of their own.
void Load(const ViewID* view, const std::vector<ViewLoadProperty>& properties = {}) {
    if (auto controller = ViewController::pInstance()) controller->LoadView(view, properties);
}
bool SessionActive() {
    // A hook set in AppNeighbours takes the place of the AuthService check.
    const auto& hook = AppNeighbours::Get().isSessionActive;
    return hook ? hook() : AuthService::IsSessionActive();
}
} // namespace

void SlotMenuHandler::Describe(Class<SlotMenuHandler>& c) {
    c.Extends<AbstractMenuListHandler>();
    c.Field("mIsLineBustingEnabled", &SlotMenuHandler::mIsLineBustingEnabled);
    c.Field("_BroadcastKeys", &SlotMenuHandler::_BroadcastKeys);
    c.Field("_NormalSprite", &SlotMenuHandler::_NormalSprite);
    c.Field("_PressedSprite", &SlotMenuHandler::_PressedSprite);
    c.Field("toggleImage", &SlotMenuHandler::toggleImage);
    c.Method("OnClickQuickMenu", &SlotMenuHandler::OnClickQuickMenu);
    c.Method("OnClickContextMenu", &SlotMenuHandler::OnClickContextMenu);
}

void SlotMenuHandler::OnCreated() { Init(); }
void SlotMenuHandler::OnDestroyed() { DeInit(); }

void SlotMenuHandler::Init() {
    // Registered under the same condition and with the same keys as DeInit removes, so
    // _BroadcastKeys must not change in between.
    if (!_BroadcastKeys.empty()) BroadcastManager::AddListener(Ref<Component>(this), _BroadcastKeys);
    if (_ContextMenuButtonGo) _ContextMenuButtonGo->SetActive(false);
    if (_ContextPanel) _ContextPanel->SetActive(false);
}

void SlotMenuHandler::DeInit() {
    if (!_BroadcastKeys.empty()) BroadcastManager::RemoveListener(_BroadcastKeys, Ref<Component>(this));
}

void SlotMenuHandler::OnEnabled() {
    // OnEnabled and OnFirstFrame test requestOnEnable in opposite ways, so only one of them sends
    // the request: at each enabling when it is set, otherwise once on the first frame.
    if (requestOnEnable) RequestMenu(_MenuType, false);
}

void SlotMenuHandler::OnFirstFrame() {
    if (!requestOnEnable) RequestMenu(_MenuType, false);
}

void SlotMenuHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    // Other keys, and broadcasts without arguments, are ignored before the first argument is read.
    if (key != BroadcastKeys::ShowLineBusting || !datas || datas->Size() == 0) return;
    if (auto show = datas->First<bool>()) mIsLineBustingEnabled = *show;
    // The footer is requested again because the flag goes into the request and can change which
    // items the server sends. A quick menu just keeps the flag.
    if (_MenuType == MenuType::FOOTER) SendMenuRequest(MenuType::FOOTER);
}

void SlotMenuHandler::OnClickQuickMenu() { SendMenuRequest(MenuType::QUICKMENU); }

void SlotMenuHandler::SendMenuRequest(MenuType menuType) {
    // Stays empty for the footer; only the quick menu has its answer routed to
    // QuickMenuListResponseListener.
    HTTPResponseDelegate listener;
    // The quick menu is asked for behind the busy dialog, which comes down even when this menu has gone meanwhile.
    if (menuType == MenuType::QUICKMENU)
        listener = ServerCall::Busy(HTTPResponseDelegate::Bind(this, &SlotMenuHandler::QuickMenuListResponseListener));
    RequestMenu(menuType, mIsLineBustingEnabled, std::move(listener));
}

void SlotMenuHandler::QuickMenuListResponseListener(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    auto data = QuickMenuData::Parse(response.responseData);
    auto manager = ZentSceneManager::LocalInstance();
    // Covers three cases: an answer without usable data, a template without a quick menu prefab,
    // and no current scene manager to supply the canvas.
    if (!data || _PrefabQuickMenu.empty() || !manager) {
        LogWarning("Menu", "quick menu prefab is null");
        return;
    }
    auto popup = Engine::Get().GetAssets().Instantiate(_PrefabQuickMenu, manager->PopupCanvas());
    // The pop-up is filled with the data already received and is told this menu's page, so its own
    // actions, such as the how-to, refer to the page it was opened from.
    if (auto menu = popup->Get<AbstractMenuListHandler>()) menu->ProcessMenuData(data, _ActivePageName);
}

void SlotMenuHandler::OnClickContextMenu() { SetContextMenu(!mIsContextMenuOpen); }

// Opens or closes the panel holding the items that do not fit in the footer. A request to open is
// turned into a close when no menu data is there or it has fewer items than the footer shows, so
// the panel, the button picture and mIsContextMenuOpen all follow the corrected value.
void SlotMenuHandler::SetContextMenu(bool open) {
    // A negative setting is raised to 0 first, as casting it to size_t would give a huge limit.
    const size_t limit = static_cast<size_t>(std::max(0, _NumberOfItemsToShowInFooter));
    if (open && (!mQuickMenuData || mQuickMenuData->Count() < limit)) open = false;
    // Rows are cleared on opening as well as closing, so repeated calls do not pile them up. With
    // a limit of 5 and 8 items, FillRows is then given 5 and 8.
    ClearRows(_ContextListViewManager);
    if (open) FillRows(_ContextListViewManager, limit, mQuickMenuData->Count());
    if (_ContextPanel) _ContextPanel->SetActive(open);
    const SpriteName& picture = open ? _PressedSprite : _NormalSprite;
    // A sprite left unset in the template keeps the picture that is showing.
    if (toggleImage && !picture.Empty()) toggleImage->SetSprite(picture.name);
    mIsContextMenuOpen = open;
}

void SlotMenuHandler::ItemClicked(const std::shared_ptr<MenuItem>& menuItem) {
    if (!menuItem) return;
    const int id = static_cast<int>(menuItem->ID);
    // Relies on the enum's order: home, casino, sportsbook and website are 1 to 4. Inbox, at 7,
    // leaves the flag alone. The flag is cleared before the action runs, so the view it loads
    // already sees the new value.
    if (id >= static_cast<int>(MenuItemId::home) && id <= static_cast<int>(MenuItemId::website))
        UserProperty::ReturnToTrellisScene = false;
    ProcessMenuItemAction(menuItem);
    // The menu is closed after its action, because the action still reads this object's members,
    // such as the page name and the guest content.
    if (_MenuType == MenuType::QUICKMENU) Destroy(Owner());
    if (mIsContextMenuOpen) SetContextMenu(false);
}

void SlotMenuHandler::ProcessMenuItemAction(const std::shared_ptr<MenuItem>& menuItem) {
    switch (menuItem->ID) {
    case MenuItemId::none:
        return;
    case MenuItemId::home:
        return OnClickHome();
    case MenuItemId::casino:
        return OnClickCasino();
    case MenuItemId::sportsbook:
        // The sports book is not in this version; without a session the player signs in first.
        if (!SessionActive()) return Load(&ZENTGameState::SwitchGame().LoginPortraitView);
        return NotYetAvailable("LOBBY_FEATURE_SPORTS");
    case MenuItemId::website:
        return OnClickWebSite();
    case MenuItemId::trellis:
        return TrellisCardHandler::OnClickViewTrellisCard();
    case MenuItemId::prioritypass:
        return NotYetAvailable("ROUTER_FEATURE_LOYALTY_CARD");
    case MenuItemId::inbox:
        return OnClickInbox();
    case MenuItemId::leaderboard:
        return OnClickLeaderboard();
    case MenuItemId::goals:
        return NotYetAvailable("ROUTER_FEATURE_DAILY_GOALS");
    case MenuItemId::social:
        return NotYetAvailable("LOBBY_FEATURE_FRIENDS");
    case MenuItemId::gift:
        return NotYetAvailable("ROUTER_FEATURE_GIFTS");
    case MenuItemId::settings:
        return OnClickSettings();
    case MenuItemId::store:
        return AppNeighbours::Call(AppNeighbours::Get().buyChips);
    case MenuItemId::profile:
        return NotYetAvailable("LOBBY_FEATURE_PROFILE");
    case MenuItemId::register_:
        return OnClickRegister();
    case MenuItemId::logout:
        return OnClickLogout();
    case MenuItemId::login:
        // The busy dialog goes up before LogoutApp is called, so it covers the whole switch to the
        // login.
        StatusDialog::Show();
        return AuthService::LogoutApp(false);
    case MenuItemId::authenticate_now:
        ZentLoginRequest::ActivateUser();
        return;
    case MenuItemId::howto:
        return OnClickHowTo();
    }
}

void SlotMenuHandler::OnClickHome() {
    PlayMusic();
    // The orientation is set before the view is loaded, here and for the web site.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    Load(&ZENTGameState::HVWebScreen().HVLandingView);
}

void SlotMenuHandler::OnClickCasino() {
    PlayMusic();
    // The player is sent to the landscape login here, while the sports book uses the portrait one.
    if (!SessionActive()) return Load(&ZENTGameState::SwitchGame().LoginLandscapeView);
    const std::string type = UserProperty::LobbyType.value_or("");
    // A missing, empty or "DEFAULT" lobby type opens the regular lobby; any other value opens the
    // VIP lobby.
    const bool regular = type.empty() || type == kDefaultLobby;
    Load(regular ? &ZENTGameState::SwitchGame().Slot : &ZENTGameState::SwitchGame().VIPLobbyView,
         {ViewLoadProperty::ProgressBarStaus(true)});
}

void SlotMenuHandler::OnClickWebSite() {
    const ViewID* site = &ZENTGameState::HVWebScreen().HVWebView;
    // Asked before anything is changed: if the controller does not take the view now, the music,
    // the orientation and the screen stay as they are and no busy dialog is left standing.
    if (!ViewController::TakesNow(site)) return;
    if (auto sound = ZentSoundManager::Instance()) sound->StopBackgroundSound(UserProperty::IsSoundEnable());
    StatusDialog::Show();
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    Load(site);
}

void SlotMenuHandler::OnClickInbox() { InboxLoader::GetInbox(); }

void SlotMenuHandler::OnClickLeaderboard() { GlobalLeaderboardLoader::GetGlobalLeaderBoard(); }

void SlotMenuHandler::OnClickSettings() {
    // The settings come with the real-time lobby data; before it has arrived there is nothing to show.
    if (RtsManager::LobbyData.empty()) return;
    SlotGameSettings::Init(RtsManager::SettingsData);
}

void SlotMenuHandler::OnClickRegister() {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return;
    auto popup = SlotPopupConfig::Open(&SlotPopupConfig::_LoginType, manager->PopupCanvas());
    if (!popup) return;
    Args data;
    // Guest content is optional: when it does not parse, the pop-up is still set up, with empty
    // arguments. This menu is passed as the target.
    if (auto content = GuestUserContent::Parse(mGuestUserContent)) data.Add(Value(content));
    if (auto handler = popup->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), data);
}

void SlotMenuHandler::PlayMusic() {
    if (auto sound = ZentSoundManager::Instance()) sound->PlayBackgroundSound();
}

// The page goes out by its name, so a menu without a page asks with "NONE".
void SlotMenuHandler::OnClickHowTo() { HowToLoader::GetHowtoTutorial(NameOf(_ActivePageName)); }

void SlotMenuHandler::OnClickLogout() {
    LogoutHandler::AskToSignOut(&SlotMenuHandler::AlertDialogActionListener_AppQuit);
}

void SlotQuickMenuHandler::Describe(Class<SlotQuickMenuHandler>& c) {
    c.Extends<SlotMenuHandler>();
    c.Method("OnClickCloseMenu", &SlotQuickMenuHandler::OnClickCloseMenu);
}

void SlotQuickMenuHandler::OnClickCloseMenu() { Destroy(Owner()); }

void LandingPageMenuHandler::Describe(Class<LandingPageMenuHandler>& c) { c.Extends<SlotMenuHandler>(); }

void LandingPageMenuHandler::OnEnabled() {
    // The old rows go first, whichever source the new ones come from.
    ClearRows(_FooterListViewManager);
    auto info = UserProperty::LandingPageInfo;
    if (info && info->MenuItems && _FooterListViewManager) {
        // A fill still waiting from an earlier enabling is stopped, so that two of them do not run
        // side by side.
        StopTasks("LandingFill");
        Start(FillFromLanding(), "LandingFill");
        return;
    }
    RequestMenu(_MenuType, false);
}

Task LandingPageMenuHandler::FillFromLanding() {
    co_await EndOfFrame();
    // Read again after the wait, because the landing data may have been replaced or used up since
    // OnEnabled looked at it.
    auto info = UserProperty::LandingPageInfo;
    if (!info || !info->MenuItems) co_return;
    auto data = std::make_shared<QuickMenuData>();
    data->MenuItems = std::move(info->MenuItems);
    // The reset is needed besides the move: a moved-from optional still holds a value, so
    // OnEnabled would find items present and fill the footer from an emptied list.
    info->MenuItems.reset(); // used once: the next showing asks the server
    ProcessMenuData(data, ActivePagesName::NONE);
}

HV_COMPONENT(SlotMenuHandler);
HV_COMPONENT(LandingPageMenuHandler);
HV_COMPONENT(SlotQuickMenuHandler);

} // namespace hv
