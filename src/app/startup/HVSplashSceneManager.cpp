/*
 * Takes the player from the first launch layout to the next view, with the version check's answer
 * steering the path. ValidateVersionListner sorts the answer by status; a success goes to
 * ApplySuccess, which stores its blocks, then tries the update prompt, the migration prompt and
 * the session hand-over, stopping at the first that takes over. These roads meet again in
 * pIsResReceived(true), which starts the routing task and sets mIsResRecived, the flag the
 * migration watcher polls. Sign-in, web view and background sound are reached through hooks in
 * StartupNeighbours.
 */
#include "app/startup/HVSplashSceneManager.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationDependencies.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/DrawData.h"
#include "app/config/PrivacyPolicy.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AppPlatform.h"
#include "app/core/AssetParser.h"
#include "app/core/GamblingInfo.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/AppLaunchRequest.h"
#include "app/startup/ZentAppEventListener.h"
#include "app/startup/ZentDeviceDetail.h"
#include "base/DateTime.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Bridge.h"
#include "engine/widgets/Toggle.h"
#include "media/MediaPlatform.h"
#include "media/analytics/DataCollectionNotifier.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "media/sound/SoundSettingHandler.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "messages/links/DeepLink.h"
#include "messages/links/PushNotification.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include <algorithm>
#include <thread>

namespace hv {

HV_COMPONENT(HVSplashSceneManager);

namespace {
using Mode = ApplicationConfig::Mode;
using S = ZENTGameState;

const std::string kUrlCommand = "URL";
// Treated like an empty command: a migration button that carries it starts the routing instead of
// going to the router.
const std::string kNoCommand = "NONE";
// The server offers to move a guest's progress to an account: with or without asking for an e-mail address.
const std::string kMigrateCodes[] = {AlertMessageCode::USER_MIGRATE, AlertMessageCode::USER_MIGRATE_INPUR};
// Compared as text with registered class names, so this code needs no header of the handler; if
// that class is registered under another name, this text has to follow.
constexpr const char* kMigrationHandler = "MigrationPopupHandler";
// The stored switch of the push service.
// The start time of the analytics: local, to the second, in an order that sorts.
constexpr std::string_view kStartTimePattern = "yyyy-MM-dd HH:mm:ss";

// CaptureDeviceInfo reports its booleans as texts, so Flag(false) becomes "False".
std::string Flag(bool on) { return on ? "True" : "False"; }

// Walks from the component's own class up its chain of bases, so a class derived from the named
// one matches as well.
bool IsKindOf(const Component& component, std::string_view className) {
    for (const ClassInfo* info = component.Info(); info; info = info->base)
        if (info->name == className) return true;
    return false;
}

// The block may be an object or a text holding JSON; a text is parsed and sent through again. So
// both {"message": X} and the same thing quoted as a string give X. The lower-case key wins when
// both spellings are there.
Json VersionMessage(const Json& block) {
    if (block.IsString()) return VersionMessage(Json::Parse(block.Text()));
    return block["message"].IsPresent() ? block["message"] : block["Message"];
}
} // namespace

// The quoted names are the keys the members are registered under, so they need not change when a
// C++ member is renamed. activeScreen is not registered: ChooseLayout assigns it at run time.
void HVSplashSceneManager::Describe(Class<HVSplashSceneManager>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("playIntroClipOnLaunch", &HVSplashSceneManager::playIntroClipOnLaunch);
    c.Field("_SoundToggle", &HVSplashSceneManager::_SoundToggle);
    c.Field("player", &HVSplashSceneManager::player);
    c.Field("hvWebScreen", &HVSplashSceneManager::hvWebScreen);
    c.Field("slotScreen", &HVSplashSceneManager::slotScreen);
    c.Field("IPadScreen", &HVSplashSceneManager::IPadScreen);
    c.Field("ExtendedPortrait", &HVSplashSceneManager::ExtendedPortrait);
    c.Method("OnAnimCompleted", &HVSplashSceneManager::OnAnimCompleted);
}

// Only the core count is measured here, and the standard library may report it as 0 when it can't
// tell. The other values are fixed texts.
void HVSplashSceneManager::LogDevice() const {
    const std::string system = "Linux";
    const std::string lines[] = {"operatingSystemFamily : " + system,
                                 "batteryLevel : -1",
                                 "batteryStatus : Unknown",
                                 "deviceModel : Desktop",
                                 "deviceName : " + std::string("Desktop"),
                                 "deviceType : Desktop",
                                 "operatingSystem : " + system,
                                 "operatingSystemFamily : " + system,
                                 "processorType : " + std::to_string(std::thread::hardware_concurrency()) + " cores",
                                 "systemMemorySize : 0"};
    // Joined into one text so that the whole device block goes out in a single log call.
    std::string text;
    for (auto& line : lines)
        text += line + "\n";
    GorvikUtils::Log(text);
    // The round brackets matter: with braces the two values would be taken as a list of
    // characters, giving the two-character text "H#" instead of 72 hash signs.
    std::string bar(kBannerWidth, '#');
    GorvikUtils::Log(bar + "\nApplication Launch\n" + bar);
}

// The navigator learns of this manager here, ahead of the LoadView in StartApp. ChooseLayout also
// settles which video player the routing later waits for.
void HVSplashSceneManager::OnCreated() {
    LogDevice();
    GorvikUtils::LogLastCrashLog();
    ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    // A desktop has no multi-touch to switch off.
    StartLinksAndPush();
    // Has to come before StartApp, which asks for the listener's instance to start the social
    // plugin and skips that step when there is none.
    ZentAppEventListener::Init();
    ChooseLayout();
}

bool HVSplashSceneManager::IsPushServiceEnabled() { return PushNotification::IsServiceEnabled(); }

void HVSplashSceneManager::IsPushServiceEnabled(bool on) { PushNotification::IsServiceEnabled(on); }

void HVSplashSceneManager::StartLinksAndPush() {
    IPluginBridge* bridge = MediaPlatform::Bridge();
    // The link receiver lives across scenes; its plugin hears whom to tell of links.
    DeepLink::Instance();
    // The bridge may be null and the plugin may be absent; the link receiver then exists but the
    // plugin isn't configured. The plugin is given the receiver's object and method as names, so
    // both constants must match the receiver.
    if (bridge && bridge->HasPlugin(DeepLinkHandlerPlugin::kPluginClass))
        DeepLinkHandlerPlugin::ConfigDeepLink(DeepLink::kObjectName, DeepLink::kHandlerMethod);
    IsPushServiceEnabled(true);
    if (!IsPushServiceEnabled()) return; // a store that cannot keep the switch: no registration
    PushNotification::Instance()->RegisterRemoteNotification();
}

void HVSplashSceneManager::ChooseLayout() {
    using R = ZentDeviceDetail::Resolution;
    // A 4:3 or 3:2 screen takes IPadScreen and a 19.5:9 one ExtendedPortrait; every other class
    // falls back to hvWebScreen.
    switch (ZentDeviceDetail::GetResolution()) {
    case R::Three_isto_Two:
    case R::Four_isto_Three:
        activeScreen = IPadScreen;
        break;
    case R::Nineteen_point_Five_isto_Nine:
        activeScreen = ExtendedPortrait;
        break;
    default:
        activeScreen = hvWebScreen;
        break;
    }
    // player changes only when the layout really shows. Otherwise the player registered as a field
    // stays, and that is the one IntroEnded is asked about before routing.
    if (activeScreen.Show()) player = activeScreen.videoPlayer;
}

void HVSplashSceneManager::OnFirstFrame() {
    // Runs first so that StartApp reads the sound choice and sends the check from the state this
    // clean-up leaves behind.
    ApplicationProperty::ValidationApplicationUpdate();
    Start(StartApp(), "StartApp");
    if (playIntroClipOnLaunch) StartupNeighbours::Call(StartupNeighbours::Get().playBackgroundSound);
}

// Nothing in the body waits, so its steps run in one go; the closing co_return is what makes the
// function a coroutine. The check's answer is handled in ValidateVersionListner, not here.
Task HVSplashSceneManager::StartApp() {
    ViewController::pInstance()->LoadView(&S::SplashScreen().SplashScreen, {ViewLoadProperty::CacheStateTree(false)});
    // No consents have come from the server yet, hence the two empty values; ApplySettings calls
    // the same function with the answer's choices.
    UserProperty::UpdateDataCollectionPrefs(std::nullopt, std::nullopt);
    SetSoundToggle(!UserProperty::IsSoundEnable());
    SendAppVersion();
    UpdateAppStartInDataCollection();
    if (auto listener = ZentAppEventListener::Instance()) listener->InitSocialPlugin();
    StartupNeighbours::Call(StartupNeighbours::Get().initWebView);
    co_return;
}

void HVSplashSceneManager::UpdateAppStartInDataCollection() {
    // The list alternates key and value, so additions must come in pairs.
    DataCollectionNotifier::LogKeyValueItems({"AppStartTime", DateTime::LocalNow().Format(kStartTimePattern), "UUID",
                                              ApplicationProperty::DeviceUniqueIdentifier()});
    DataCollectionNotifier::LogDeviceInfo(CaptureDeviceInfo().Dump());
}

// Numbers are sent as texts too: with 8 cores, processorCount is "8" and processorType "8 cores".
Json HVSplashSceneManager::CaptureDeviceInfo() {
    // A desktop has no sensors, battery or reported graphics memory: those read as absent or zero.
    const std::string cores = std::to_string(std::thread::hardware_concurrency());
    const std::pair<const char*, std::string> properties[] = {
        {"deviceModel", "Desktop"},
        {"deviceName", "Desktop"},
        {"deviceUniqueIdentifier", ApplicationProperty::DeviceUniqueIdentifier()},
        {"operatingSystem", "Linux"},
        {"processorCount", cores},
        {"processorType", cores + " cores"},
        {"supportsAccelerometer", Flag(false)},
        {"supportsLocationService", Flag(true)},
        {"supportsVibration", Flag(false)},
        {"systemMemorySize", "0"},
        {"graphicsDeviceID", "0"},
        {"graphicsDeviceName", "SDL"},
        {"graphicsDeviceVendor", "SDL"},
        {"graphicsDeviceVendorID", "0"},
        {"graphicsDeviceVersion", "SDL2"},
        {"graphicsMemorySize", "0"}};
    Json device = Json::MakeObject();
    for (const auto& [key, value] : properties)
        device.SetText(key, value);
    return Json::MakeObject().Set("DeviceInfo", device);
}

// Only the splash view is accepted. A request for another view gets Failed and leaves
// mIsLevelProcessed as it was.
UpdateViewStatus HVSplashSceneManager::UpdateView(const ViewID* view, const Value&) {
    if (!ViewID::AreEqual(view, &S::SplashScreen().SplashScreen)) return UpdateViewStatus::Failed;
    mIsLevelProcessed = true;
    return UpdateViewStatus::Complete;
}

void HVSplashSceneManager::OnClickBackListener() { GorvikUtils::QuitApp(); }

// Each call builds a new request, so a press on RETRY starts with the request's own automatic
// retry unspent.
void HVSplashSceneManager::SendAppVersion() {
    auto request = HttpRefactoring::AppLaunchRequest::CreateRequest(
        HTTPResponseDelegate::Bind(this, &HVSplashSceneManager::ValidateVersionListner));
    request->SendReq();
}

void HVSplashSceneManager::RetryAppVersion(const std::shared_ptr<AlertDialogInfo>&) { SendAppVersion(); }

// Changes the shared alert in place: whoever else holds it sees the new button and callback. With
// no alert there is nothing to show and the call does nothing.
void HVSplashSceneManager::ShowRetryAlert(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return;
    // Only the first button is turned into RETRY; further buttons stay, and an alert without
    // buttons is shown as it is.
    if (alert->message && !alert->message->Actions.empty())
        alert->message->Actions.front().Button = AlertButton::RETRY();
    // Replaces any earlier receiver. RetryAppVersion doesn't look at the alert it is given, so
    // whichever button reports through this callback sends the check again.
    alert->actionCB = AlertResponseDelegate::Bind(this, &HVSplashSceneManager::RetryAppVersion);
    AlertDialog::Create(alert, AlertDialougeCategory::System, AlertDialougeTypeID::NONE);
}

// Judged from stored data alone, without asking the server: there must be a token and its login
// must not have expired.
bool HVSplashSceneManager::HasLiveStoredSession() const {
    return !StartupNeighbours::Text(StartupNeighbours::Get().sessionToken).empty() && !GorvikUtils::IsLoginExpired();
}

void HVSplashSceneManager::StartAutoLogin() {
    auto& hook = StartupNeighbours::Get().autoLogin;
    if (!hook) {
        pIsResReceived(true); // no session service: nothing will answer, so go on as signed out
        return;
    }
    // The result may come back inside the call: the listener is handed over before the sign-in starts.
    Ref<HVSplashSceneManager> self(this);
    // The callback tests its reference before use, so a result that finds no manager behind it is
    // dropped.
    hook([self] {
        if (self) self->LoginResponse();
    });
}

void HVSplashSceneManager::ValidateVersionListner(const HTTPResponse& response) {
    GorvikUtils::Log("[ValidateVersionListner] Called");
    switch (response.responseStatus) {
    case ResponseStatus::ServerError:
    case ResponseStatus::SessionError: // the session was still lost after the check's retry
        ShowRetryAlert(response.alertinfo);
        StatusDialog::Hide();
        return;
    case ResponseStatus::Fail:
        // The sign-in takes the place of the alert here; its result comes back through
        // LoginResponse, which starts the routing.
        if (HasLiveStoredSession()) {
            StartAutoLogin();
            return;
        }
        ShowRetryAlert(response.alertinfo);
        return;
    case ResponseStatus::Success:
        ApplySuccess(response.responseData);
        return;
    default:
        StatusDialog::Hide();
        return;
    }
}

// The order is a priority: an update prompt hides a migration offer, and either one holds back the
// session. The last line routes at once when no session service takes the answer.
void HVSplashSceneManager::ApplySuccess(const std::string& body) {
    Json answer = Json::Parse(body);
    const Json session = answer["sessionInfo"];
    const Json geofences = answer["geofences"];
    // The location plugin is given the fences together with the token, so it is left alone unless
    // the answer has both.
    if (!session["ZentToken"].Text().empty() && geofences.IsPresent())
        StartupNeighbours::Call(StartupNeighbours::Get().configLocationPlugin, geofences.Dump(),
                                session["ZentToken"].Text());
    // Stored and applied before the prompts, because each of them can end this method early and
    // later screens would then lack the data.
    KeepAnswerBlocks(answer);
    ApplySettings(answer["userInfo"]["profile"]["settings"]);
    if (ShowVersionUpdate(answer)) return;
    if (ShowMigration(answer)) return;
    if (!OfferSession(answer)) pIsResReceived(true);
}

// A block that yields nothing from Parse leaves the value of an earlier answer in place.
void HVSplashSceneManager::KeepDrawAndPrivacy(const Json& answer) {
    if (auto draw = DrawData::Parse(answer["drawInfo"])) ApplicationProperty::PrizeDrawInfo = draw;
    if (auto policy = PrivacyPolicy::Parse(answer["privacyPolicy"]))
        ApplicationProperty::BroadcasterPrivacyPolicyInfo = policy;
}

void HVSplashSceneManager::KeepAnswerBlocks(const Json& answer) {
    KeepDrawAndPrivacy(answer);
    // The landing page's block replaces the last one, and its absence clears it.
    if (auto& keep = StartupNeighbours::Get().keepLandingPage)
        keep(answer["hvlandingDetails"]);
    else
        UserProperty::LandingPageInfo.reset();
    // Unlike the landing page, a missing helpline keeps the previous one.
    if (auto helpline = GamblingInfo::Parse(answer["gambling"])) UserProperty::GamblingHelplineInfo = helpline;
}

void HVSplashSceneManager::ApplySettings(const Json& settings) {
    // Settings without members are skipped as a whole, so the consents and the sound choice stay
    // as they were.
    if (!settings.HasMembers()) return;
    UserProperty::UpdateDataCollectionPrefs(settings["clickTracking"].Bool(), settings["dataCollection"].Bool());
    // The switch is the reverse of this value. With sound true it is set to off, true is stored,
    // and IsOn() being false picks highPitch as the listener volume; with sound false it is
    // lowPitch.
    const bool sound = settings["sound"].Bool();
    SetSoundToggle(!sound);
    UserProperty::IsSoundEnable(sound);
    // Both volume levels live on the switch, so without one the choice is still stored but the
    // volume is not touched.
    if (!_SoundToggle || !_SoundToggle->_Toggle) return;
    if (auto* audio = AppPlatform::Audio())
        audio->SetListenerVolume(_SoundToggle->_Toggle->IsOn() ? _SoundToggle->lowPitch : _SoundToggle->highPitch);
}

void HVSplashSceneManager::SetSoundToggle(bool on) {
    // Set without notifying, so the switch's listeners don't take this for a press by the player.
    if (_SoundToggle && _SoundToggle->_Toggle) _SoundToggle->_Toggle->SetIsOnWithoutNotify(on);
}

// Every false lets ApplySuccess go on to the session hand-over, so an alert of another kind, a
// missing configuration or a pop-up without the handler doesn't stop the launch.
bool HVSplashSceneManager::ShowMigration(const Json& answer) {
    if (!answer["alert"].IsPresent()) return false;
    // The parser is given the whole answer, not just its "alert" block.
    auto alert = AlertDialogInfo::GetAlertDialogInfoFromJson(answer.Dump());
    if (!alert || !alert->message) return false;
    if (std::ranges::find(kMigrateCodes, alert->message->Code) == std::end(kMigrateCodes)) return false;
    alert->actionCB = AlertResponseDelegate::Bind(this, &HVSplashSceneManager::AlertDialogActionListener);
    auto dependencies = ApplicationConfig::Instance().Dependencies();
    auto popups = dependencies && dependencies->_CommonAlerts
                      ? dependencies->_CommonAlerts->LoadConfig<SlotPopupConfig>()
                      : nullptr;
    if (!popups) {
        GorvikUtils::Log("SlotPopupConfig Not Available", ZENTLogType::Critical);
        return false;
    }
    if (popups->_MigrationPopup.empty()) return false;
    // The prompt goes under the navigator's current manager, or under this one when there is none.
    auto manager = ViewController::pInstance()->ZentSceneManager();
    Ref<Object> popup =
        Engine::Get().GetAssets().Instantiate(popups->_MigrationPopup.name, manager ? manager->Owner() : Owner());
    for (auto& parser : popup->GetAll<AssetParser>()) {
        if (!IsKindOf(*parser, kMigrationHandler)) continue;
        parser->SetAsset(Value(std::string()), Args{Value(alert)});
        StatusDialog::Hide();
        // Watches the pop-up's parent rather than the pop-up, so a second prompt put under the
        // same holder still counts as showing.
        Start(WhileMigrationShows(popup->Parent()), "Migration");
        return true;
    }
    return false;
}

// A child already being destroyed doesn't count, so a closed prompt is gone at once. With no
// holder the answer is false and the watcher stops waiting at its first look.
bool HVSplashSceneManager::MigrationShows(const Ref<Object>& holder) {
    if (!holder) return false;
    for (const Ref<Object>& child : holder->Children()) {
        if (!child || child->IsDestroying()) continue;
        for (auto& parser : child->GetAll<AssetParser>())
            if (IsKindOf(*parser, kMigrationHandler)) return true;
    }
    return false;
}

Task HVSplashSceneManager::WhileMigrationShows(Ref<Object> holder) {
    // The prompt may replace itself with a new one (a second offer); closing it without an answer goes on as a
    // button without a command would, so the player is never left on the splash.
    while (!mIsResRecived && MigrationShows(holder))
        co_await NextFrame();
    // The loop also ends when a button has already started the routing, and the flag keeps it from
    // starting twice. A command sent to the router doesn't set the flag, so the routing then
    // starts here once the prompt is gone.
    if (!mIsResRecived) pIsResReceived(true);
}

void HVSplashSceneManager::AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert->command.empty() && alert->command != kNoCommand) {
        RouteCommand(alert);
        return;
    }
    pIsResReceived(true);
}

// Needs members in both "sessionInfo" and "lobby". On false the caller must start the routing
// itself; on true it must not, because the callback will.
bool HVSplashSceneManager::OfferSession(const Json& answer) {
    if (!answer["sessionInfo"].HasMembers() || !answer["lobby"].HasMembers()) return false;
    auto& hook = StartupNeighbours::Get().authResponseHandler;
    if (!hook) return false;
    Ref<HVSplashSceneManager> self(this);
    return hook(answer.Dump(), [self] {
        if (self) self->LoginResponse();
    });
}

// A missing block or one that gives no usable alert returns false, and ApplySuccess moves on to
// the migration check.
bool HVSplashSceneManager::ShowVersionUpdate(const Json& answer) {
    const Json block = answer["versionupdate"];
    if (!block.IsPresent()) return false;
    Json message = VersionMessage(block);
    // A text is passed bare because Dump would wrap it in quotes and escape it, turning the JSON
    // inside into a mere string.
    auto alert = AlertDialogInfo::ParseFromJSONMessage(message.IsString() ? message.Text() : message.Dump());
    if (!alert || !alert->message) return false;
    // The whole answer travels with the alert, so that closing the prompt can still offer its
    // session.
    alert->data = answer;
    alert->actionCB = AlertResponseDelegate::Bind(this, &HVSplashSceneManager::VersionAlertLisnter);
    auto& actions = alert->message->Actions;
    // The first two buttons change places: [A, B, C] becomes [B, A, C]. A single button stays
    // where it is.
    if (actions.size() > 1) std::swap(actions[0], actions[1]);
    ShowVersionPopup(alert);
    return true; // the routing waits for the player's choice
}

void HVSplashSceneManager::ShowVersionPopup(const std::shared_ptr<AlertDialogInfo>& alert) {
    Assets& assets = Engine::Get().GetAssets();
    if (!assets.HasTemplate(kVersionPopup)) return;
    auto manager = ViewController::pInstance()->ZentSceneManager();
    Ref<Object> popup = assets.Instantiate(kVersionPopup, manager ? manager->PopupCanvas() : nullptr);
    // The pop-up gets this manager along with the alert whose callback leads to
    // VersionAlertLisnter.
    if (auto parser = popup->Get<AssetParser>()) parser->SetAsset(Value(Ref<Component>(this)), Args{Value(alert)});
}

void HVSplashSceneManager::VersionAlertLisnter(const std::shared_ptr<AlertDialogInfo>& alert) {
    // Opening the link is not a decision to go on: the prompt is put up again before the page
    // opens, and no routing starts. Without values there is no link to open.
    if (alert->command == kUrlCommand) {
        ShowVersionPopup(alert);
        if (!alert->Values.empty()) StartupNeighbours::Call(StartupNeighbours::Get().openUrl, alert->Values.front());
        return;
    }
    if (alert->command == AlertButtonCommand::CLOSE) {
        // An object here is the answer kept by ShowVersionUpdate, so closing picks up the session
        // step that ApplySuccess held back, and routes at once if nobody takes it.
        if (alert->data.IsObject()) {
            if (!OfferSession(alert->data)) pIsResReceived(true);
        } else if (!HasLiveStoredSession()) {
            pIsResReceived(true);
        }
        return;
    }
    RouteCommand(alert);
}

void HVSplashSceneManager::RouteCommand(const std::shared_ptr<AlertDialogInfo>& alert) {
    // The button was pressed: its command goes to the app-wide router now.
    if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(alert);
}

// Each true starts another routing task and there is no guard here, so call it once per answer;
// the migration watcher tests the flag first for this reason. False only clears the flag.
void HVSplashSceneManager::pIsResReceived(bool value) {
    if (value) Start(OnResponseRecivedAction(), "Routing");
    mIsResRecived = value;
}

Task HVSplashSceneManager::OnResponseRecivedAction() {
    auto& hooks = StartupNeighbours::Get();
    StartupNeighbours::Call(hooks.loadWebViewUrl, std::string("about:blank"));
    // If the navigator is still busy after that one frame, the routing goes on all the same.
    if (ViewController::pInstance()->Status() != ViewControllerStatus::Free) co_await NextFrame(); // once only
    while (!IntroEnded(player))
        co_await NextFrame();
    // An unset hook counts as no push being handled, so the loop is passed at once.
    while (hooks.isProcessingPushNotification && hooks.isProcessingPushNotification())
        co_await NextFrame();
    // Asked only after the waits, so a session that was set up or lost during the intro is judged
    // as it stands now. An unset hook counts as signed out.
    auto& session = AppNeighbours::Get().isSessionActive;
    if (session && session())
        SwitchToGame();
    else
        SwitchToLogin();
}

// SLOTS and SPORTS have their own targets; any other mode drops through to the landing view. The
// mode is 0 when the hook is unset.
void HVSplashSceneManager::SwitchToGame() {
    auto& hook = StartupNeighbours::Get().notificationAppMode;
    auto mode = static_cast<Mode>(hook ? hook() : 0);
    if (mode == Mode::SLOTS) return ViewController::pInstance()->LoadView(&S::SwitchGame().Slot);
    if (mode == Mode::SPORTS) return ViewController::pInstance()->LoadView(&S::SwitchGame().HVSportsWebView);
    SwitchToLanding();
}

// The same choice for a player without a session: SLOTS leads to the landscape sign-in and SPORTS
// to the portrait one. Other modes end on the same landing view as with a session.
void HVSplashSceneManager::SwitchToLogin() {
    auto& hook = StartupNeighbours::Get().notificationAppMode;
    auto mode = static_cast<Mode>(hook ? hook() : 0);
    if (mode == Mode::SLOTS) return ViewController::pInstance()->LoadView(&S::SwitchGame().LoginLandscapeView);
    if (mode == Mode::SPORTS) return ViewController::pInstance()->LoadView(&S::SwitchGame().LoginPortraitView);
    SwitchToLanding();
}

// Of the routing's targets, only this one starts the background sound here; the lobby and sign-in
// branches return before reaching it.
void HVSplashSceneManager::SwitchToLanding() {
    StartupNeighbours::Call(StartupNeighbours::Get().playBackgroundSound);
    ViewController::pInstance()->LoadView(&S::HVWebScreen().HVLandingView);
}

} // namespace hv
