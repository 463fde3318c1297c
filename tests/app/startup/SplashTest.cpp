// The splash: the answers of the version check, the automatic sign-in, the forced update, the routing, and the
// generic splash of the other set-up.
#include "StartupFixture.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/DrawData.h"
#include "app/config/PrivacyPolicy.h"
#include "app/core/AppPlatform.h"
#include "app/core/AssetParser.h"
#include "app/core/GamblingInfo.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "app/startup/HVSplashSceneManager.h"
#include "app/startup/SplashSceneManager.h"
#include "app/startup/VersionUpdatePopup.h"
#include "base/DateTime.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Bridge.h"
#include "engine/widgets/Toggle.h"
#include "media/FakeAudio.h"
#include "media/MediaFixture.h"
#include "media/analytics/DataCollecionFileHandler.h"
#include "media/analytics/DataCollectionManager.h"
#include "media/analytics/DataCollectionNotifier.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundSettingHandler.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "net/NetNeighbours.h"

namespace hv::test {

/// Stands in for the account's migration pop-up handler: the splash finds it by its class name.
class MigrationPopupHandler final : public AssetParser {
public:
    // It has no attributes to bind, so the template can name the component with a bare element.
    static void Describe(Class<MigrationPopupHandler>&) {}
    // Keeps the alert that the splash hands over, so that a test can call its actionCB just as a
    // pressed button would.
    void SetAsset(Value, const Args& data) override { alert = data.FirstAs<AlertDialogInfo>(); }
    std::shared_ptr<AlertDialogInfo> alert;
};
HV_COMPONENT(MigrationPopupHandler);

namespace {

using S = ZENTGameState;

// The answer lists Later (CLOSE) before Update (URL). The pop-up test finds URL on the first
// button and CLOSE on the second, which shows that the order was reversed on the way to the
// screen.
constexpr const char* kForcedUpdate =
    R"({"versionupdate": {"forceupdate": "true", "message": {"code": "1060", "title": "Update", "value": "A new version.",
        "actions": [{"button": "Later", "command": "CLOSE"}, {"button": "Update", "command": "URL",
                     "value": ["https://example.com/get"]}]}}})";

class SplashTest : public StartupTest {
protected:
    /// The splash scene, on screen as the first view.
    Ref<HVSplashSceneManager> OpenSplash() {
        allowErrors = true; // its own version check finds no back end here
        Load("Common_SplashScreen");
        // This has to be an EXPECT: the ASSERT macros return without a value and so do not compile
        // in a function that returns one.
        EXPECT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
        return W().FindRoot("Splash")->Get<HVSplashSceneManager>();
    }
    // Builds an answer that tests pass straight to ValidateVersionListner, so most cases need no
    // transport. With the defaults it has neither a body nor an alert, like a request that got
    // nothing back.
    static HTTPResponse Answer(ResponseStatus status, std::string body = {},
                               std::shared_ptr<AlertDialogInfo> alert = nullptr) {
        HTTPResponse r;
        r.responseStatus = status;
        r.responseData = std::move(body);
        r.alertinfo = std::move(alert);
        return r;
    }
    // The one button starts as OK with an empty command. Tests keep the pointer and look at the
    // button again after the splash has handled the alert.
    static std::shared_ptr<AlertDialogInfo> ServerAlert() {
        return AlertDialogInfo::GetAlertDialogInfoFromJson(
            R"({"alert": {"error": {"type": "error", "message": {"code": "1100", "value": "No answer.",
                "actions": [{"button": "OK", "command": ""}]}}}})");
    }
    /// The splash scene with the generic splash in place of the shipped one; `attributes` go on its manager.
    void WriteGenericSplash(const std::string& attributes = {}) {
        // This replaces the scene file of the same name, so it must run before
        // Load("Common_SplashScreen"). The attributes text is pasted into the element as it is and
        // must already be well-formed name="value" pairs. The three canvas references resolve to
        // the ids of the child objects written below.
        WriteAsset("scenes/Common_SplashScreen.xml",
                   R"(<Scene>
  <Object name="Splash">
    <Canvas/>
    <SplashSceneManager )" +
                       attributes + R"( _PopupCanvas="#popups" _AlertCanvas="#alerts" _StatusDialog_Canvas="#status"/>
    <Object name="Popups" id="popups" anchor="fill"/>
    <Object name="Alerts" id="alerts" anchor="fill"/>
    <Object name="Status" id="status" anchor="fill"/>
  </Object>
</Scene>
)");
    }
    Ref<VersionUpdatePopup> Popup() {
        auto canvas = W().FindRoot("Splash")->Find("Popups");
        // The walk ends at the first index without a child, so no count is needed. Children that
        // carry no VersionUpdatePopup are passed over, and null means that no update pop-up is on
        // the canvas.
        for (size_t i = 0; canvas && canvas->Child(i); ++i)
            if (auto popup = canvas->Child(i)->Get<VersionUpdatePopup>()) return popup;
        return nullptr;
    }
};

/// The phone's link and push plugins: keeps the calls, "Class.Method args" a line.
class PluginRecorder final : public IPluginBridge {
public:
    std::vector<std::string> calls;
    bool pushSwitchWhenRegistered = false;
    // Claiming just these two names means that any other plugin looks absent to the code under
    // test.
    bool HasPlugin(std::string_view name) const override { return name == "DeepLink" || name == "Push"; }
    Json Call(std::string_view plugin, std::string_view method, const Json& args) override {
        // The stored switch is read at the moment of registration. Reading it after the splash has
        // opened would show the same "True" whichever of the two steps came first.
        if (method == "Register") pushSwitchWhenRegistered = PlayerPrefs::GetString("PNSE") == "True";
        // The availability query is answered before the recording line, so it leaves no entry in
        // `calls`. That is why the test can expect exactly two entries.
        if (method == "Instance")
            return Json::MakeObject().Set("available", Json::FromBool(true)); // the service is there
        calls.push_back(std::string(plugin) + "." + std::string(method) + " " + args.Dump());
        return Json::MakeObject();
    }
    void DrainMessages(std::vector<BridgeMessage>&) override {}
};

TEST_F(SplashTest, TheSplashBindsLinksSwitchesThePushServiceOnAndRegistersForPushes) {
    PluginRecorder plugins;
    // The bridge has to be in place before the splash opens, because the calls under test are made
    // while it starts.
    MediaPlatform::SetBridge(&plugins);
    EXPECT_FALSE(HVSplashSceneManager::IsPushServiceEnabled()) << "off until the splash has run";
    OpenSplash();
    // The bridge points to a local object, so it is taken away before the ASSERT below, which
    // could leave the test early.
    MediaPlatform::SetBridge(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("PNSE"), "True");
    EXPECT_TRUE(HVSplashSceneManager::IsPushServiceEnabled());
    EXPECT_TRUE(plugins.pushSwitchWhenRegistered) << "the switch is stored before the registration";
    ASSERT_EQ(plugins.calls.size(), 2u);
    EXPECT_EQ(plugins.calls[0], R"(DeepLink.InitService ["DeepLink","DeepLinkEventHandler"])");
    EXPECT_EQ(plugins.calls[1], "Push.Register {}");
    // The receivers the plugins name live across scenes.
    EXPECT_TRUE(W().FindRoot("DeepLink"));
    EXPECT_TRUE(W().FindRoot("PushNotificationGCM"));
}

TEST_F(SplashTest, NoAnswerShowsTheAlertWithRetryThatAsksAgain) {
    auto splash = OpenSplash();
    auto alert = ServerAlert();
    ASSERT_TRUE(alert);
    splash->ValidateVersionListner(Answer(ResponseStatus::ServerError, {}, alert));
    // The splash rewrites the alert in place, so the pointer the test already holds shows OK
    // turned into RETRY.
    EXPECT_EQ(alert->message->Actions.front().Button, AlertButton::RETRY());
    EXPECT_TRUE(alert->actionCB);
    // Showing and queued both count, since another alert may already be on screen when this one is
    // raised.
    EXPECT_TRUE(AlertDialog::IsActive() || AlertDialog::IsPending(alert));
    // The flag stays false, so the routing cannot start until a later check has been answered.
    EXPECT_FALSE(splash->pIsResReceived());
}

TEST_F(SplashTest, AFailedCheckWithAStoredSessionHearsTheAutomaticSignInEvenWhenItAnswersAtOnce) {
    auto splash = OpenSplash();
    // The stored token is what makes the splash try the automatic sign-in. The same Fail answer
    // without a token starts none, as AFailedCheckWithoutASessionShowsTheRetryAlertAndStays
    // checks.
    Hooks().sessionToken = [] { return std::string("zt"); };
    int started = 0;
    // A sign-in that fails at once answers inside the call: the splash must already be listening.
    Hooks().autoLogin = [&](const std::function<void()>& resultTo) {
        ++started;
        resultTo();
    };
    splash->ValidateVersionListner(Answer(ResponseStatus::Fail));
    EXPECT_EQ(started, 1);
    // Here the sign-in's result, not the version check, completes the wait, so the flag is already
    // true when the listener returns.
    EXPECT_TRUE(splash->pIsResReceived());
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
}

TEST_F(SplashTest, ACheckThatMeetsALostSessionGoesAgainOnceTheSessionIsBackAndTheSplashMovesOn) {
    // The first check finds the session gone; the automatic sign-in stores fresh tokens; the next check passes.
    auto http = std::make_shared<ScriptedHttp>();
    const std::string check = "http://auth.test"; // no endpoint table here: the check goes to the bare address
    // While this body is served, the check reports a lost session. The error handler below
    // replaces it with an empty object, so the second check passes.
    http->Serve(check, R"({"alert": {"type": "error", "message": {"code": "1002", "value": "Your session has ended.",
        "actions": [{"button": "OK", "command": "AUTOLOGIN"}]}}})");
    HTTPManager::SetTransport(http);
    NetNeighbours::Get().serverUrls["Auth"] = "http://auth.test";
    // The token hooks read these variables at each call, so changing them in the handler changes
    // what the next request carries.
    std::string token = "old", authToken = "old-auth";
    Hooks().sessionToken = [&] { return token; };
    Hooks().authToken = [&] { return authToken; };
    int signIns = 0;
    // Returning true tells the network layer that the error has been dealt with. The new tokens
    // and the new body must be in place before that, because the repeated check uses both. Other
    // statuses are declined with false.
    NetNeighbours::Get().networkErrorHandler = [&](ResponseStatus status, std::string&, const std::string&) {
        if (status != ResponseStatus::SessionError) return false;
        ++signIns;
        token = "new", authToken = "new-auth";
        http->Serve(check, "{}");
        return true;
    };
    OpenSplash();
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView)) << "the held-back check was dropped";
    EXPECT_EQ(signIns, 1);
    std::vector<Json> sent;
    // The transport records every request, so the version checks are picked out by address. Entry
    // i of `bodies` belongs to entry i of `asked`.
    for (size_t i = 0; i < http->asked.size(); ++i)
        if (http->asked[i] == check) sent.push_back(Json::Parse(http->bodies[i]));
    // The transport and the handler are shared state, and the handler captures locals of this
    // test. Both are cleared before the ASSERT, which could return early.
    HTTPManager::SetTransport(nullptr);
    NetNeighbours::Reset();
    // One check carried the old token and one the new, so the repeat builds its body afresh.
    // Sending the first body again would show "old" twice and meet the lost session once more.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["ZentToken"].Text(), "old");
    EXPECT_EQ(sent[1]["ZentToken"].Text(), "new");
    EXPECT_EQ(sent[1]["authToken"].Text(), "new-auth");
}

TEST_F(SplashTest, ACheckThatMeetsALostSessionAgainAfterItsRetryShowsTheRetryAlertThatAsksAgain) {
    // Both checks find the session gone, although the automatic sign-in stored fresh tokens in between: the splash,
    // which waits for the check, must not be left without an answer.
    auto http = std::make_shared<ScriptedHttp>();
    const std::string check = "http://auth.test";
    // Unlike in the test before, the handler does not change this body, so the repeated check
    // meets the lost session as well.
    http->Serve(check, R"({"alert": {"type": "error", "message": {"code": "1002", "value": "Your session has ended.",
        "actions": [{"button": "OK", "command": "AUTOLOGIN"}]}}})");
    HTTPManager::SetTransport(http);
    NetNeighbours::Get().serverUrls["Auth"] = "http://auth.test";
    Hooks().sessionToken = [] { return std::string("zt"); };
    int signIns = 0;
    // The handler claims each lost session as solved, which leads to a repeat after the first one.
    // The comparison adds 1 for a session error and 0 for anything else.
    NetNeighbours::Get().networkErrorHandler = [&](ResponseStatus status, std::string&, const std::string&) {
        signIns += status == ResponseStatus::SessionError;
        return status == ResponseStatus::SessionError;
    };
    auto splash = OpenSplash();
    // A lambda, because the count is read twice: 2 after the automatic repeat and 3 after the
    // player's retry.
    const auto checks = [&] { return std::count(http->asked.begin(), http->asked.end(), check); };
    EXPECT_TRUE(E().RunUntil([] { return AlertDialog::IsActive(); }, 600)) << "the second lost session was dropped";
    // Two checks and two sign-ins show that the automatic repeat happens once. The second failure
    // ends in an alert and not in a third request, so a session that stays lost cannot loop.
    EXPECT_EQ(checks(), 2);
    EXPECT_EQ(signIns, 2);
    EXPECT_FALSE(W().FindAnywhere("StatusDialog_Default")) << "the busy dialog is left up";
    // The alert is up but the check still counts as unanswered, which keeps the routing closed
    // while the player decides.
    EXPECT_FALSE(splash->pIsResReceived());
    // The player's retry asks again; this time the session is good.
    http->Serve(check, "{}");
    splash->RetryAppVersion(nullptr);
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
    EXPECT_EQ(checks(), 3);
    // These are restored by hand because the handler refers to `signIns`, which ends with this
    // test.
    HTTPManager::SetTransport(nullptr);
    NetNeighbours::Reset();
}

TEST_F(SplashTest, AFailedCheckWithoutASessionShowsTheRetryAlertAndStays) {
    auto splash = OpenSplash();
    int started = 0;
    // The hook counts calls without answering. If the splash started a sign-in by mistake, the
    // count would show it.
    Hooks().autoLogin = [&](const std::function<void()>&) { ++started; };
    auto alert = ServerAlert();
    splash->ValidateVersionListner(Answer(ResponseStatus::Fail, {}, alert));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(alert->message->Actions.front().Button, AlertButton::RETRY());
    // A wrong route would take some frames to show, so the view is checked after sixty of them and
    // not straight after the answer.
    Frames(60);
    EXPECT_EQ(Active(), &S::SplashScreen().SplashScreen);
}

TEST_F(SplashTest, ASignedOutAnswerRoutesByTheNotificationsAppMode) {
    // A null switchView stands for the landing view. Mode 0 leads there with or without a session,
    // while modes 1 and 3 each have one view for a signed-out player and another for an active
    // session.
    struct Case {
        int mode;
        bool session;
        const ViewID* switchView;
    } cases[] = {{0, false, nullptr},
                 {0, true, nullptr},
                 {1, false, &S::SwitchGame().LoginLandscapeView},
                 {1, true, &S::SwitchGame().Slot},
                 {3, false, &S::SwitchGame().LoginPortraitView},
                 {3, true, &S::SwitchGame().HVSportsWebView}};
    for (const Case& c : cases) {
        // The trace number joins both inputs: mode 3 with a session reads 31, and mode 1 without
        // one reads 10.
        SCOPED_TRACE(c.mode * 10 + c.session);
        // The framework sets the fixture up once per test, so each case rebuilds it by hand.
        // Tearing down first keeps the calls paired: the last SetUp here is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        auto splash = OpenSplash();
        // Both hooks must be set before the answer is delivered, because the routing that follows
        // it reads them.
        Hooks().notificationAppMode = [&] { return c.mode; };
        AppNeighbours::Get().isSessionActive = [&] { return c.session; };
        splash->ValidateVersionListner(Answer(ResponseStatus::Success, "{}"));
        // Views are compared by address further on, so the expected view is taken as a pointer
        // into the registry.
        const ViewID* expected = c.switchView ? c.switchView : &S::HVWebScreen().HVLandingView;
        EXPECT_TRUE(ReachView(*expected, 120));
    }
}

TEST_F(SplashTest, AForcedUpdateWaitsForThePlayerAndItsButtonsDoWhatTheySay) {
    auto splash = OpenSplash();
    std::vector<std::string> opened;
    // Addresses are collected and not opened, so the test can compare exactly what the button
    // asked for.
    Hooks().openUrl = [&](const std::string& url) { opened.push_back(url); };
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, kForcedUpdate));
    // The pop-up is looked for after two frames, which gives it time to be created.
    Frames(2);
    auto popup = Popup();
    ASSERT_TRUE(popup);
    // The check was answered, yet the flag stays false: a forced update holds the routing until
    // the player has chosen.
    EXPECT_FALSE(splash->pIsResReceived());
    // The two buttons were swapped: the update comes first.
    popup->OnClickFirst();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/get"});
    Frames(2);
    ASSERT_TRUE(Popup()) << "the pop-up stays on screen after URL";
    EXPECT_FALSE(splash->pIsResReceived());
    // A command of neither kind goes to the app-wide router at once.
    std::vector<std::string> routed;
    MessagesNeighbours::Get().alertDialogActionListener = [&](const std::shared_ptr<AlertDialogInfo>& pressed) {
        routed.push_back(pressed->command);
    };
    // This alert goes directly to the listener, since neither button of the pop-up carries such a
    // command. LOGIN is neither URL nor CLOSE, so it has to reach the router unchanged.
    auto other = AlertDialogInfo::GetSimpleAlertDialog("Elsewhere");
    other->command = "LOGIN";
    splash->VersionAlertLisnter(other);
    EXPECT_EQ(routed, std::vector<std::string>{"LOGIN"});
    // The pop-up is looked up again instead of using the earlier reference. CLOSE is the press
    // that releases the routing, whereas URL above left it held.
    Popup()->OnClickSecond(); // CLOSE
    EXPECT_TRUE(splash->pIsResReceived());
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
}

TEST_F(SplashTest, ASessionTakenByTheSessionServiceRoutesOnlyWhenTheSignInAnswers) {
    auto splash = OpenSplash();
    std::function<void()> answer;
    std::string offered;
    // Returning true says that the session service has taken the answer. The callback is stored
    // and not called, so the test can look at the splash while the sign-in is still open.
    Hooks().authResponseHandler = [&](const std::string& body, std::function<void()> resultTo) {
        offered = body;
        answer = std::move(resultTo);
        return true;
    };
    splash->ValidateVersionListner(
        Answer(ResponseStatus::Success, R"({"sessionInfo": {"ZentToken": "zt"}, "lobby": {"server": "h"}})"));
    // A body in `offered` proves that the hook was reached, so the false flag on the next line
    // comes from the waiting sign-in.
    EXPECT_FALSE(offered.empty());
    EXPECT_FALSE(splash->pIsResReceived());
    ASSERT_TRUE(answer);
    // Calling the stored callback plays the sign-in's answer, and from here on the route may open.
    answer();
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
}

TEST_F(SplashTest, TheSignedInPlayersSoundChoiceIsAppliedAndTheSwitchFollowsIt) {
    FakeAudio audio;
    // The audio service is registered by pointer to a local, so it has to be unregistered before
    // the test ends.
    AppPlatform::SetAudio(&audio);
    // Starting with sound on makes the answer's "false" a real change, visible in the stored
    // choice, the switch and the listener level.
    UserProperty::IsSoundEnable(true);
    auto splash = OpenSplash();
    ASSERT_TRUE(splash->_SoundToggle) << "the splash scene has its sound switch";
    Ref<Toggle> toggle = splash->_SoundToggle->_Toggle;
    EXPECT_FALSE(toggle->IsOn()) << "on means muted: the stored choice is sound on";
    // A distinctive value shows that the muted listener level comes from this field: 0.25 set here
    // is the 0.25 read from the audio afterwards.
    splash->_SoundToggle->lowPitch = 0.25f;
    splash->ValidateVersionListner(
        Answer(ResponseStatus::Success, R"({"userInfo": {"profile": {"settings": {"sound": "false"}}}})"));
    EXPECT_FALSE(UserProperty::IsSoundEnable());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(audio.listener, 0.25f);
    EXPECT_TRUE(splash->pIsResReceived()); // no session block: routing at once
    // These frames run while the local audio is still registered, so sound work done in them still
    // has a service to reach.
    Frames(2);
    AppPlatform::SetAudio(nullptr);
}

// Signed in, the switch asks the account first: the choice holds once the server has taken it, and a refusal turns
// the switch back (with the server's alert when it sent one).
TEST_F(SplashTest, ASignedInPlayersSoundSwitchHoldsOnlyOnceTheServerHasTakenIt) {
    FakeAudio audio;
    AppPlatform::SetAudio(&audio);
    UserProperty::IsSoundEnable(true);
    auto splash = OpenSplash();
    ASSERT_TRUE(splash->_SoundToggle);
    Ref<Toggle> toggle = splash->_SoundToggle->_Toggle;
    // A token here makes the switch treat the player as signed in, so it asks the server before it
    // stores anything. It is shared state and is emptied again at the end.
    NetNeighbours::Get().zentToken = "zt";
    std::vector<std::string> sent;
    std::function<void(const HTTPResponse&)> answer;
    // The request is held open by keeping its callback, which lets the test look at the state
    // between the tap and the answer.
    NetNeighbours::Get().sendSoundSetting = [&](const std::string& value, std::function<void(const HTTPResponse&)> a) {
        sent.push_back(value);
        answer = std::move(a);
    };
    int alerts = 0;
    NetNeighbours::Get().showAlert = [&](std::shared_ptr<AlertDialogInfo> info, int) {
        // A call without alert data adds nothing, so the count covers the alerts that have
        // something to show.
        alerts += info != nullptr;
        return std::function<bool()>();
    };
    // `holds` says whether the tapped position survives the answer, and `alerts` how many alerts
    // the answer may raise: a plain failure none, a server error with its own alert one.
    struct Case {
        ResponseStatus status;
        const char* body;
        bool holds;
        int alerts;
    } cases[] = {
        {ResponseStatus::Fail, "", false, 0},
        {ResponseStatus::ServerError,
         R"({"alert":{"type":"error","message":{"code":"9","value":"no","actions":[{"button":"OK","command":"BACK"}]}}})",
         false, 1},
        {ResponseStatus::Success, "{}", true, 0},
    };
    // The cases share one splash, so their order matters. Each refusal must put the switch back to
    // off, which is where the next case starts. The accepted case comes last because it stores the
    // muted choice, and the check for "nothing stored yet" would fail in any round after it.
    for (const Case& c : cases) {
        alerts = 0;
        bool before = toggle->IsOn();
        // A tap is played in two steps: the switch is moved silently, then its click handler is
        // called by hand. In the first round it goes from off to on, which means muted, so "false"
        // is sent.
        toggle->SetIsOnWithoutNotify(!before);
        splash->_SoundToggle->OnClickSoundAcitvity();
        ASSERT_TRUE(answer);
        EXPECT_EQ(sent.back(), before ? "true" : "false") << "on means muted, so the setting says the opposite";
        EXPECT_TRUE(UserProperty::IsSoundEnable()) << "nothing is stored before the answer";
        // The callback is emptied before it runs, so the ASSERT in the next round can pass only if
        // that tap sent a new request.
        std::exchange(answer, nullptr)(Answer(c.status, c.body));
        EXPECT_EQ(toggle->IsOn(), c.holds ? !before : before) << static_cast<int>(c.status);
        EXPECT_EQ(alerts, c.alerts) << static_cast<int>(c.status);
    }
    EXPECT_FALSE(UserProperty::IsSoundEnable()) << "the accepted choice, muted, is stored";
    // Both hooks capture locals by reference and must not outlive the test.
    NetNeighbours::Get().sendSoundSetting = nullptr;
    NetNeighbours::Get().showAlert = nullptr;
    NetNeighbours::Get().zentToken.clear();
    AppPlatform::SetAudio(nullptr);
}

TEST_F(SplashTest, TheAnswersRecordsAreKeptAndAnAnswerWithoutALandingPageClearsIt) {
    auto splash = OpenSplash();
    std::vector<std::string> landing;
    // An absent block is recorded as "-", which tells "called with nothing" apart from "not called
    // at all".
    Hooks().keepLandingPage = [&](const Json& block) { landing.push_back(block.IsPresent() ? block.Dump() : "-"); };
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, R"({
        "drawInfo": {"title": "Weekly draw", "desc": ["one", "two"], "prizeUrl": "car.png", "enterDraw": true},
        "privacyPolicy": {"text": "Read our notice.", "policyUrl": "https://example.com/privacy"},
        "gambling": {"title": "Need help?", "helpLine": "800 123", "msg": ["Play for fun.", "Take breaks."]},
        "hvlandingDetails": {"imgPath": "https://example.com/img/"}})"));
    // The pointer is kept so that the later comparison can prove that the very same record is
    // still stored, not merely an equal one.
    auto draw = ApplicationProperty::PrizeDrawInfo;
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->Title, "Weekly draw");
    EXPECT_EQ(draw->Desc, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(draw->EnterDraw);
    // The answer has no such field, so this pins the default. In the same way, PolicyText below
    // stays without a value and does not become an empty string.
    EXPECT_FALSE(draw->AcceptDraw);
    auto policy = ApplicationProperty::BroadcasterPrivacyPolicyInfo;
    ASSERT_TRUE(policy);
    EXPECT_EQ(policy->Text, "Read our notice.");
    EXPECT_FALSE(policy->PolicyText.has_value());
    auto helpline = UserProperty::GamblingHelplineInfo;
    ASSERT_TRUE(helpline && helpline->Message);
    EXPECT_EQ(helpline->Helpline, "800 123");
    EXPECT_EQ(helpline->Message->size(), 2u);
    // A later answer without these blocks keeps the draw, notice and helpline but clears the landing page.
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, "{}"));
    EXPECT_EQ(ApplicationProperty::PrizeDrawInfo, draw);
    EXPECT_EQ(UserProperty::GamblingHelplineInfo, helpline);
    // One entry per answer: the hook runs for the second one too, although it has no landing
    // block. Clearing depends on that call.
    ASSERT_EQ(landing.size(), 2u);
    EXPECT_NE(landing[0].find("example.com/img/"), std::string::npos);
    EXPECT_EQ(landing[1], "-");
    // Without a landing-page owner the user state's landing page is cleared.
    Hooks().keepLandingPage = nullptr;
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, "{}"));
    EXPECT_FALSE(UserProperty::LandingPageInfo);
}

TEST_F(SplashTest, AMigrationOfferOpensItsPopUpOnlyWhenTheModeHasOne) {
    constexpr const char* kOffer =
        R"({"alert": {"type": "error", "message": {"code": "1045", "value": "Keep your chips?",
        "actions": [{"button": "Later", "command": ""}, {"button": "Save", "command": "LINK"}]}}})";
    // Three set-ups are covered: a table with an existing template, a table without an entry, and
    // an entry whose template is not there. The last two must behave alike, so a wrong entry
    // cannot leave the player stuck on the splash.
    struct Case {
        const char* popups; // the mode's pop-up table
        bool shown;
    } cases[] = {{R"(<SlotPopupConfig AssetName="SlotPopups" _MigrationPopup="test/Migration"/>)", true},
                 {R"(<SlotPopupConfig AssetName="SlotPopups"/>)", false},
                 {R"(<SlotPopupConfig AssetName="SlotPopups" _MigrationPopup="test/Gone"/>)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popups);
        TearDown();
        SetUp();
        // The table and the template are written after SetUp and before the splash opens, so that
        // they are there when the offer arrives.
        WriteAsset("config/SlotPopups.xml", c.popups);
        WriteAsset("templates/test/Migration.xml",
                   "<Object name=\"Migration\" anchor=\"fill\"><MigrationPopupHandler/></Object>");
        auto splash = OpenSplash();
        splash->ValidateVersionListner(Answer(ResponseStatus::Success, kOffer));
        auto popup = W().FindRoot("Splash")->Find("Migration");
        // The pop-up is searched for under the name its template gives the object, directly after
        // the answer and without a frame in between.
        EXPECT_EQ(bool(popup), c.shown);
        EXPECT_EQ(splash->pIsResReceived(), !c.shown) << "without a pop-up the answer goes on to the routing";
        // In the two cases without a pop-up there are no buttons to press, and the flag check
        // above has already shown that the road is open.
        if (!popup) continue;
        auto alert = popup->Get<MigrationPopupHandler>()->alert;
        ASSERT_TRUE(alert && alert->message);
        EXPECT_EQ(alert->message->Code, "1045");
        std::vector<std::string> routed;
        // The router is replaced by a recorder, which shows that a press with a command is passed
        // on while the splash keeps waiting.
        MessagesNeighbours::Get().alertDialogActionListener = [&](const std::shared_ptr<AlertDialogInfo>& pressed) {
            routed.push_back(pressed->command);
        };
        alert->command = "LINK"; // a button with a command: the router acts on it now, the splash waits
        alert->actionCB(alert);
        EXPECT_EQ(routed, std::vector<std::string>{"LINK"});
        EXPECT_FALSE(splash->pIsResReceived());
        alert->command = ""; // a button without a command lets the routing start
        alert->actionCB(alert);
        EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
    }
}

TEST_F(SplashTest, ClosingTheMigrationPromptWithoutAnAnswerLetsTheRoadGoOn) {
    WriteAsset("config/SlotPopups.xml",
               R"(<SlotPopupConfig AssetName="SlotPopups" _MigrationPopup="test/Migration"/>)");
    WriteAsset("templates/test/Migration.xml",
               "<Object name=\"Migration\" anchor=\"fill\"><MigrationPopupHandler/></Object>");
    auto splash = OpenSplash();
    // This offer has type "info" and code 1044, where the test above uses "error" and 1045. Both
    // must open the same pop-up.
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, R"({"alert": {"type": "info", "message": {
        "code": "1044", "actions": [{"button": "Link", "command": "LINK"}]}}})"));
    auto popup = W().FindRoot("Splash")->Find("Migration");
    ASSERT_TRUE(popup);
    // The view is checked after thirty frames, so a route that opened in spite of the prompt would
    // have had time to show.
    Frames(30);
    EXPECT_EQ(Active(), &S::SplashScreen().SplashScreen) << "the prompt holds the road while it shows";
    EXPECT_FALSE(splash->pIsResReceived());
    // The object goes away without its actionCB being called, so the splash has to notice the
    // closing itself. If it waited for a button alone, it would wait for good.
    Destroy(popup); // its close button
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
}

TEST_F(SplashTest, TheRoutingWaitsForTheIntroAndForAPushBeingHandled) {
    auto splash = OpenSplash();
    // Two separate conditions hold the routing: the intro must have ended and no push may be in
    // progress. The test releases them one at a time.
    bool ended = false, pushing = true;
    // The splash needs a player object for there to be an intro to wait for. The hook below
    // ignores which object it is given and reports `ended`.
    splash->player = W().Create("clip");
    Hooks().isVideoCompleted = [&](const Object&) { return ended; };
    Hooks().isProcessingPushNotification = [&] { return pushing; };
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, "{}"));
    Frames(30);
    EXPECT_EQ(Active(), &S::SplashScreen().SplashScreen);
    // With the intro over, the push alone must still hold the road. This catches a wait that lets
    // go as soon as either condition is met.
    ended = true;
    Frames(30);
    EXPECT_EQ(Active(), &S::SplashScreen().SplashScreen);
    pushing = false;
    EXPECT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
}

TEST_F(SplashTest, TheAppStartIsRecordedAsItsTimeAndTheDeviceInTheActionLogWhileOneRuns) {
    auto http = std::make_shared<ScriptedHttp>();
    HTTPManager::SetTransport(http);
    MediaPlatform::SetDataFolder(root / "data");
    AppPlatform::SetDeviceId("device-7");
    using View = std::optional<std::pair<int, std::string>>;
    DataCollectionManager::ActiveView = [] { return View{{5, "SplashScreen"}}; };
    // The collector is set up before the start is recorded, since the record goes into a log that
    // has to be running.
    DataCollectionNotifier::Init({DataCollectionType::DataCollectionLog});
    // Taken in whole seconds just before the call, as the reference for the recorded time.
    const int64_t before = DateTime::LocalNow().ToUnixMilliseconds() / 1000;
    HVSplashSceneManager::UpdateAppStartInDataCollection();
    DataCollectionManager::Existing()->ViewUpdatedCallBack(View{}, View{{5, "SplashScreen"}});
    // Finds the first request whose address ends in the given path and parses its body. Before the
    // upload it returns an empty Json, so IsPresent can serve as the wait condition.
    auto uploaded = [&](const std::string& path) {
        for (size_t i = 0; i < http->asked.size(); ++i)
            if (http->asked[i].ends_with(path)) return Json::Parse(http->bodies[i]);
        return Json();
    };
    // The file is written on the collectors' writer thread, in its own time: each frame waits for it, since the
    // frames of a test go far faster than the disk.
    EXPECT_TRUE(E().RunUntil(
        [&] {
            DataCollecionFileHandler::WaitForFiles();
            return uploaded("/clientlog/action").IsPresent();
        },
        120));
    auto actions = uploaded("/clientlog/action")["actions"].Elements();
    ASSERT_EQ(actions.size(), 1u);
    // Comparing the full key list also proves that nothing besides the time and the device is sent
    // with the record.
    EXPECT_EQ(actions[0].Keys(), (std::vector<std::string>{"AppStartTime", "UUID"}));
    EXPECT_EQ(actions[0]["UUID"].Text(), "device-7");
    auto started = ParseDateTime(actions[0]["AppStartTime"].Text());
    ASSERT_TRUE(started) << actions[0].Dump();
    // The difference is in whole seconds and may be at most 2, so a start logged 2 seconds after
    // `before` passes and one 3 seconds after fails. A time written in another zone would be off
    // by far more.
    EXPECT_LE(std::abs(started->ToUnixMilliseconds() / 1000 - before), 2) << "local time of the start";
    auto device = uploaded("/clientlog/device");
    EXPECT_EQ(device["DeviceInfo"]["deviceUniqueIdentifier"].Text(), "device-7");
    // The view hook, device id, data folder and transport are shared state, so each one is put
    // back for the tests that follow.
    DataCollectionManager::ActiveView = nullptr;
    AppPlatform::SetDeviceId({});
    MediaPlatform::SetDataFolder({});
    HTTPManager::SetTransport(nullptr);
}

TEST_F(SplashTest, TheGenericSplashLetsItsIntroFinishOrWaitsNoLongerThanItsLimit) {
    // The limit is passed on as attribute text. With 60 the intro's own end decides, with 0.05 the
    // limit runs out first, and with sound off there is nothing to wait for.
    struct Case {
        const char* name;
        const char* limit; // _MaxAudioWaitTime
        bool sound;        // the player's sound switch
        bool heldUntilLet; // the intro plays until the test ends it
    } cases[] = {{"the intro ends first", "60", true, true},
                 {"the limit ends first", "0.05", true, false},
                 {"sound off: no intro", "60", false, false}};
    FakeAudio audio;
    int music = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        allowErrors = true; // its version check finds no back end here
        audio.voices.clear();
        // The audio must be registered before the scene loads, because the intro is already looked
        // for when the splash becomes the active view.
        AppPlatform::SetAudio(&audio);
        AudioClips::Clear(); // clips of this sound service
        UserProperty::IsSoundEnable(c.sound);
        // One counter serves all rounds, so it is reset here to keep music from an earlier round
        // out of the checks.
        music = 0;
        Hooks().playBackgroundSound = [&] { ++music; };
        WriteGenericSplash(std::string("introClip=\"lobby_music\" _MaxAudioWaitTime=\"") + c.limit + "\"");
        Load("Common_SplashScreen");
        EXPECT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
        auto intro = std::find_if(audio.voices.begin(), audio.voices.end(),
                                  [](auto& voice) { return voice.clip == "lobby_music"; });
        // With sound off the clip must not have been started at all, rather than be played
        // silently.
        EXPECT_EQ(intro != audio.voices.end(), c.sound);
        // With its end moved far away, the clip cannot finish by itself. In the first case the
        // test ends it by hand, and in the second just the limit can release the road.
        if (intro != audio.voices.end()) intro->end = 1e9; // plays on
        auto splash = W().FindRoot("Splash")->Get<SplashSceneManager>();
        splash->ValidateVersionListner(Answer(ResponseStatus::Success, "{}"));
        // Either of the two welcome views is accepted, as the case is about when the splash moves
        // on and not about which layout it picks.
        auto welcomed = [&] {
            return Active() == &S::LoginPortrait().WelcomScreen || Active() == &S::Login().WelcomScreen;
        };
        // The second condition also protects the iterator: if the intro was not found, it must not
        // be written through below.
        if (c.heldUntilLet && intro != audio.voices.end()) {
            Frames(60);
            EXPECT_EQ(Active(), &S::SplashScreen().SplashScreen) << "the intro holds the road";
            // No music may start during the wait, or it would play over the intro.
            EXPECT_EQ(music, 0);
            intro->end = 0;
        }
        EXPECT_TRUE(E().RunUntil(welcomed, 600));
        EXPECT_GE(music, 1) << "the background music follows the wait";
    }
    // The last round's app is taken down while its audio is still registered. Only then are the
    // service and its clips dropped, since `audio` is a local.
    TearDown();
    SetUp();
    AppPlatform::SetAudio(nullptr);
    AudioClips::Clear();
}

TEST_F(SplashTest, TheGenericSplashKeepsThePartnerTokenOutOfTheLog) {
    // The log is held by reference, so lines written by the call below appear in it.
    auto& log = CaptureLog();
    auto splash = W().Create("Generic")->Add<SplashSceneManager>();
    splash->PartnerTokenReceiver(R"({"partnerToken": "s3cr3t-value"})");
    // The full text is still kept for later use; it is the log alone that must not contain it.
    EXPECT_EQ(splash->jsonStrFromNative, R"({"partnerToken": "s3cr3t-value"})");
    // Without this check the loop below would also pass on an empty log, and so prove nothing.
    EXPECT_TRUE(Logged("[PartnerTokenReceiver]"));
    for (auto& line : log)
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST_F(SplashTest, TheGenericSplashRoutesSignedOutToTheWelcomeViewEvenAfterAServerError) {
    allowErrors = true;
    // The manager is added to a bare object, without the scene's canvases, so it also has to cope
    // with having none assigned.
    auto splash = W().Create("Generic")->Add<SplashSceneManager>();
    ASSERT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
    splash->ValidateVersionListner(Answer(ResponseStatus::ServerError, {}, ServerAlert()));
    // The shipped splash leaves this flag false after the same answer and offers a retry. The
    // generic one counts a server error as an answer and goes on.
    EXPECT_TRUE(splash->pIsResReceived());
    // The second wait runs only if the first has given up, so either welcome view passes the test.
    EXPECT_TRUE(ReachView(S::LoginPortrait().WelcomScreen, 240) || ReachView(S::Login().WelcomScreen, 10));
}

TEST_F(SplashTest, TheGenericSplashKeepsTheDrawAndNoticeButNotTheHelpline) {
    allowErrors = true;
    auto splash = W().Create("Generic")->Add<SplashSceneManager>();
    ASSERT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
    splash->ValidateVersionListner(Answer(ResponseStatus::Success, R"({"drawInfo": {"title": "Draw"},
        "privacyPolicy": {"text": "Notice"}, "gambling": {"title": "Help"}})"));
    ASSERT_TRUE(ApplicationProperty::PrizeDrawInfo);
    EXPECT_EQ(ApplicationProperty::PrizeDrawInfo->Title, "Draw");
    ASSERT_TRUE(ApplicationProperty::BroadcasterPrivacyPolicyInfo);
    // The answer does contain a gambling block, so an empty record shows that this splash passes
    // it over. The shipped splash stores the same block.
    EXPECT_FALSE(UserProperty::GamblingHelplineInfo);
}

TEST_F(SplashTest, TheOtherSetUpStartsOnTheGenericSplashAndGoesToTheWelcomeView) {
    allowErrors = true; // its version check finds no back end here
    // The replacement scene must be on disk before FastLaunch asks for the splash, or the shipped
    // scene would be loaded.
    WriteGenericSplash();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(root / "scenes" / "FastStart.xml")
        << "<Scene>\n  <Object name=\"Fast\">\n    <FastLaunch/>\n  </Object>\n</Scene>\n";
    Load("FastStart");
    ASSERT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
    auto splash = W().FindRoot("Splash")->Get<SplashSceneManager>();
    // Finding this manager on the root proves that the replacement scene was loaded and not the
    // shipped one.
    ASSERT_TRUE(splash);
    // Signed out, whatever the check answered: the default mode is stored and its welcome view opens.
    EXPECT_TRUE(ReachView(S::LoginPortrait().WelcomScreen, 1200));
    // No mode was stored by this test, so SLOTS here is the default that the splash wrote on its
    // way to the welcome view.
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::SLOTS);
}

TEST_F(SplashTest, FastLaunchOpensTheSplashFirst) {
    allowErrors = true;
    std::ofstream(root / "scenes" / "FastStart.xml")
        << "<Scene>\n  <Object name=\"Fast\">\n    <FastLaunch/>\n  </Object>\n</Scene>\n";
    // The scene files are otherwise left as shipped, so this covers the first step alone: the
    // splash becomes the active view and its root object exists.
    Load("FastStart");
    EXPECT_TRUE(ReachView(S::SplashScreen().SplashScreen, 10));
    EXPECT_TRUE(W().FindRoot("Splash"));
}

} // namespace
} // namespace hv::test
