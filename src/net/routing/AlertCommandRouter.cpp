// The app-wide alert-command router: a button's command string becomes its action. Commands are matched exactly
// (case counts); a command without its parameters does nothing and shows nothing. Features this version does not
// have yet answer with the "not available yet" toast and leave nothing busy.
#include "net/NetNeighbours.h"
#include "net/routing/ZentNetworkManager.h"

#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/Constants.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/PlayerPrefs.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Address.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "media/web/WebViewController.h"
#include "media/web/WebViewPlugin.h"
#include "messages/MessagesNeighbours.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsRequest.h"
#include "operator/card/TrellisCardHandler.h"
#include "operator/sweepstakes/SweepStakesPopupHandler.h"
#include "slots/records/SlotGamePlayMode.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace hv {

namespace {

using Info = AlertDialogInfo;
using Mode = ApplicationConfig::Mode;

// Text keys naming, in the toast, the features whose screens this version does not have.
constexpr const char kDailyGoals[] = "ROUTER_FEATURE_DAILY_GOALS";
constexpr const char kFriends[] = "LOBBY_FEATURE_FRIENDS";
constexpr const char kGifts[] = "ROUTER_FEATURE_GIFTS";
constexpr const char kVip[] = "ROUTER_FEATURE_VIP";
constexpr const char kLeaderboard[] = "ROUTER_FEATURE_LEADERBOARD";
constexpr const char kLinks[] = "ROUTER_FEATURE_LINKS";
constexpr const char kSports[] = "LOBBY_FEATURE_SPORTS";
constexpr const char* kClassicMode = "classic";

// A missing value and an empty one look the same to the handlers, which take both as "no
// parameter".
std::string FirstValue(const Info& info) { return info.Values.empty() ? std::string() : info.Values.front(); }

/// The text of a key of the attached data; empty when the data is no JSON object or lacks the key.
std::string DataText(const Info& info, std::string_view key) {
    // The object check comes first, so the key is looked up only in data that can have members.
    if (!info.data.IsObject() || !info.data[key].IsPresent()) return {};
    return info.data[key].Text();
}

// Empty text counts as blank too, because all_of over nothing is true; TermsOfService relies on
// that when there is no first value. The unsigned char parameter matters: std::isspace is
// undefined for negative character values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The sizes must be compared first, because this form of std::equal reads as many characters from
// b as a has. "Classic" equals "classic", while "classic " with a trailing space does not.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A null view is ignored, so a screen pointer can be passed on without a check at the call.
void LoadView(const ViewID* view, const std::vector<ViewLoadProperty>& options = {}) {
    if (view) ViewController::pInstance()->LoadView(view, options);
}

// Asks IsActive before touching the instance, so that without an active controller the answer is
// null.
const ViewID* ActiveView() { return ViewController::IsActive() ? ViewController::pInstance()->ActiveView() : nullptr; }

bool IsActiveView(const ViewID& view) { return ViewID::AreEqual(ActiveView(), &view); }

// Common end of OpenUrl, which takes the address from the alert's values, and LoadUrl, which takes
// it from the attached data. An empty address is dropped without a warning.
void OpenInBrowser(const std::string& url) {
    if (url.empty()) return;
    // A server's link opens outside only as a web or mail address: never a file, a script, a share or an option.
    if (!IsOutsideLink(url)) {
        LogWarning("links", "a server's link that is not an http, https or mailto address is not opened");
        return;
    }
    // The opener is a hook set elsewhere; while it is unset, the link is dropped silently.
    if (auto& open = MessagesNeighbours::Get().openUrl) open(url);
}

// ---- commands -----------------------------------------------------------------------------------------------------

void OpenUrl(const Info& info) { OpenInBrowser(FirstValue(info)); }
void Exit(const Info&) { Engine::Get().RequestQuit(); }
void AutoLogin(const Info&) { AuthService::AutoLogin(); }
// Serves both LOGIN and EMAIL_NOT_FOUND. It ends the current session and loads no view itself.
void Login(const Info&) { AuthService::ClearSession(true, true); }
void ActivateAccount(const Info&) { LoadView(&ZENTGameState::Login().AgeVerificationForm); }
void Lobby(const Info&) { LoadView(ApplicationConfig::Instance().LobbyScreen()); }

// Action of the retry button that RtsConnectionRetry offers. The old real-time log-in is ended
// before fresh lobby data is requested, since the new connection is built from that data.
void RetryRts(const Info&) {
    RtsManager::RequestHandler().Logout();
    ZentNetworkManager::GetLobbyData();
}

void AddChips(const Info&) {
    // Only a signed-in session stores its account type; anyone else is asked to sign in first.
    if (PlayerPrefs::HasKey(Constants::ACC_TYPE)) {
        AppNeighbours::Call(AppNeighbours::Get().buyChips);
        return;
    }
    LoadView(&ZENTGameState::Login().SignIn);
}

// Shows the page over the whole screen with the plugin hosted by the real-time manager. Init has
// to come first, as the later calls work on what it sets up; the blank page is loaded ahead of the
// real address, and Show comes last.
void InAppBrowserFullScreen(const Info& info) {
    std::string url = FirstValue(info);
    if (url.empty()) return;
    RtsManager& manager = RtsManager::pInstance();
    WebViewPlugin::Init(Ref<Component>(&manager));
    WebViewPlugin::LoadAboutBlank();
    WebViewPlugin::SetMargin(1, 1, 1, 1);
    WebViewPlugin::LoadUrl(url);
    WebViewPlugin::Show();
    // Set only once a page was really requested; a command without an address returns above and
    // leaves the flag as it was.
    manager.isVerifyUserInProgress = true;
}

// Goes back to the splash scene instead of resuming a single download.
void RetryAssetDownload(const Info&) { Engine::Get().GetScenes().Load(ZENTGameState::SplashScreen().SceneName); }

// Leaves nothing but a log line. The message pointer may be null here, because the router checks
// only the command.
void Back(const Info& info) { GorvikUtils::Log("Alert : " + (info.message ? info.message->Value : std::string())); }

// Unlike AddChips, this calls the purchase hook without looking at the stored account type.
void BuyChips(const Info&) { AppNeighbours::Call(AppNeighbours::Get().buyChips); }

void Sweepstakes(const Info& info) { SweepStakesPopupHandler::GetSweepStakes(DataText(info, "sweepStakeId")); }

void LoadUrl(const Info& info) { OpenInBrowser(DataText(info, "url")); }

// Hands the whole data object to the link hook as JSON text, so the hook does its own parsing.
// Without a hook the user gets the toast; data that is no object is dropped before either.
void InAppNotificationUrl(const Info& info) {
    if (!info.data.IsObject()) return;
    if (auto& links = MessagesNeighbours::Get().inAppNotificationUrl) return links(info.data.Dump());
    NotYetAvailable(kLinks);
}

void TermsOfService(const Info& info) {
    // The translated default title is used only when the data lacks the key.
    std::string title =
        info.data.IsObject() && info.data.Has("tosTitle") ? DataText(info, "tosTitle") : NetText("TERMS_OF_USE_TITLE");
    std::string url = DataText(info, "tosUrl");
    // A first value that is not blank replaces the address from the data: with tosUrl "a" and
    // first value "b", page b opens, while a first value of two spaces leaves page a.
    if (std::string value = FirstValue(info); !IsBlank(value)) url = value;
    if (url.empty()) return;
    Ref<ZentSceneManager> scene = ZentSceneManager::LocalInstance();
    // The page needs the current scene's owner to attach to, so without a scene manager nothing
    // opens.
    if (!scene) return;
    WebViewController::Init(scene->Owner(), title, url, WebViewType::WebView, false, false);
}

void GameJoin(const Info& info) {
    if (!info.data.IsObject()) return;
    std::string gameId = DataText(info, "gameId");
    std::string provider = DataText(info, "provider");
    // Only "classic", in any letter case, selects Classic; a missing type or any other text gives
    // Tournament.
    SlotGamePlayMode mode = EqualsIgnoringCase(DataText(info, "type"), kClassicMode) ? SlotGamePlayMode::Classic
                                                                                     : SlotGamePlayMode::Tournament;
    if (ApplicationConfig::CheckMode(Mode::SLOTS)) {
        if (gameId.empty() || provider.empty()) return;
        // The view data is set before the load is requested. It holds the id and provider only;
        // the play mode travels with the request below.
        ZENTGameState::WebCasino().SetViewData(Args{Value(gameId), Value(provider)});
        LoadView(&ZENTGameState::WebCasino().WebCasino,
                 {ViewLoadProperty::ViewRequestData(Args{Value(gameId), Value(provider), Value(mode)})});
        return;
    }
    // From another mode the switch scene opens the game: it hands on the id, provider and mode as they are.
    LoadView(&ZENTGameState::SwitchGame().SlotWebGameView,
             {ViewLoadProperty::ViewSwitchData(Value(Args{Value(gameId), Value(provider), Value(mode)}))});
}

// Has two routes. In slots mode the lobby is loaded directly, while from any other mode the switch
// scene goes there. The attached data, when present, is passed along on both.
void SlotLobby(const Info& info) {
    bool hasData = info.data.IsPresent();
    if (ApplicationConfig::CheckMode(Mode::SLOTS)) {
        // When the lobby is already showing, the command ends here, and any attached data is not
        // delivered.
        if (IsActiveView(ZENTGameState::SlotLobby().SlotLobbyView)) return;
        std::vector<ViewLoadProperty> options;
        if (hasData) options.push_back(ViewLoadProperty::ViewSwitchData(Value(info.data)));
        LoadView(ApplicationConfig::Instance().LobbyScreen(), options);
        return;
    }
    // The progress bar option is always sent on this route, so the list has one entry without data
    // and two with it.
    std::vector<ViewLoadProperty> options{ViewLoadProperty::ProgressBarStaus(true)};
    if (hasData) options.push_back(ViewLoadProperty::ViewSwitchData(Value(info.data)));
    LoadView(&ZENTGameState::SwitchGame().Slot, options);
}

// The address comes from the openIdUrl key of the attached data, not from the alert's values.
void LoyaltyLink(const Info& info) {
    const std::string url = DataText(info, "openIdUrl");
    if (url.empty()) return;
    TrellisCardHandler::OpenLinkPage(url);
}

// Asks the server to activate the signed-in account now; without a session there is nothing to activate.
void AuthenticateNow(const Info&) { ZentLoginRequest::ActivateUser(); }

// Goes through the switch scene in every mode, unlike SlotLobby. The lobby type is required, as it
// is the only thing the target view is given.
void VipLobby(const Info& info) {
    std::string lobbyType = DataText(info, "lobbyType");
    if (lobbyType.empty() || IsActiveView(ZENTGameState::SlotLobbyVip().SlotLobbyVIPView)) return;
    LoadView(&ZENTGameState::SwitchGame().VIPLobbyView, {ViewLoadProperty::ViewSwitchData(Value(lobbyType))});
}

// Sends the command text itself as the broadcast's argument; the work is left to whoever listens
// for this key.
void RefreshTallcard(const Info& info) {
    BroadcastManager::BroadcastMessage(BroadcastKeys::RefreshTallcard, Args{Value(info.command)});
}

// Taking the key as a template argument gives each feature a plain function that fits the command
// table. The key must therefore be a named array with static storage, like those above; a string
// literal cannot be a template argument.
template <const char* Feature> void NotYet(const Info&) { NotYetAvailable(Feature); }

// The toast appears only while no leaderboard hook is set.
void GlobalLeaderboard(const Info&) {
    if (auto& open = NetNeighbours::Get().openGlobalLeaderboard)
        open();
    else
        NotYetAvailable(kLeaderboard);
}

using Command = void (*)(const Info&);

// Holds the handler of each known command, and a new command needs a row here to have any effect.
// The keys are views, so the constants behind them must live as long as this static table. Several
// commands may share one handler, as ADDCHIPS and BREAKTHEBANK do.
const std::unordered_map<std::string_view, Command>& Commands() {
    namespace C = AlertButtonCommand;
    static const std::unordered_map<std::string_view, Command> table{
        {C::URL, OpenUrl},
        {C::EXIT, Exit},
        {C::AUTO_LOGIN, AutoLogin},
        {C::LOGIN, Login},
        {C::EMAIL_NOT_FOUND, Login},
        {C::ACTIVATE_ACCOUNT, ActivateAccount},
        {C::LOBBY, Lobby},
        {C::RETRY_Rts, RetryRts},
        {C::ADDCHIPS, AddChips},
        {C::BREAKTHEBANK, AddChips},
        {C::IN_APP_BROWSER_FULLSCREEN, InAppBrowserFullScreen},
        {C::RETRY_ASSET_DOWNLOAD, RetryAssetDownload},
        {C::BACK, Back},
        {C::BUYCHIPS, BuyChips},
        {C::DAILYGOAL, NotYet<kDailyGoals>},
        {C::SOCIAL, NotYet<kFriends>},
        {C::GIFT, NotYet<kGifts>},
        {C::VIP, NotYet<kVip>},
        {C::PIGGYBANK, [](const Info&) { AppNeighbours::Call(AppNeighbours::Get().breakTheBank); }},
        {C::GLOBAL_LEADERBOARD, GlobalLeaderboard},
        {C::SWEEPSTAKES, Sweepstakes},
        {C::LOAD_URL, LoadUrl},
        {C::IN_APP_NOTIFICATION_URL, InAppNotificationUrl},
        {C::TERMS_OF_SERVICE, TermsOfService},
        {C::GAME_JOIN, GameJoin},
        {C::SLOT_LOBBY, SlotLobby},
        {C::LINK, LoyaltyLink},
        {C::AUTHENTICATE_NOW, AuthenticateNow},
        {C::VIP_LOBBY, VipLobby},
        {C::REFRESH_TALLCARD, RefreshTallcard},
        {C::SPORTSLOBBY, NotYet<kSports>},
        {C::LEAGUELOBBY, NotYet<kSports>},
    };
    return table;
}

} // namespace

// Reads the alert's command field, not its list of buttons, so the chosen command has to be stored
// there before the call, as HandleRedirection does. The log line comes before the lookup, so an
// unknown command still leaves a trace.
void ZentNetworkManager::AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo) {
    if (!alertInfo || alertInfo->command.empty()) return;
    GorvikUtils::Log("button command : " + alertInfo->command);
    auto found = Commands().find(alertInfo->command);
    if (found != Commands().end()) found->second(*alertInfo);
}

} // namespace hv
