// The network state, the error routing and the alert-command router against the real back end: its control routes
// make the next request meet a lost session or maintenance; reachability is switched off by a probe.
#include "account/AccountFixture.h"
#include "account/session/AuthService.h"
#include "account/session/CommonAuthRequest.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/Constants.h"
#include "app/config/EditionSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "app/core/PlayerPrefs.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/draw/DrawFakes.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/MessagesStartup.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "net/URIList.h"
#include "net/routing/MaintenanceNotice.h"
#include "net/routing/ZentNetworkManager.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsResponseType.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/FileSecretStore.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

namespace hv::test {

/// Hears one broadcast key and keeps what came with it.
class TallcardListener final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<TallcardListener>&) {}
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        // Each broadcast adds exactly one entry: its first argument as text, or an empty string
        // when there is no argument or it is not a string.
        heard.push_back(datas && datas->Size() > 0 ? (*datas)[0].Opt<std::string>().value_or("") : std::string());
    }
    std::vector<std::string> heard;
};
HV_COMPONENT(TallcardListener);

namespace {

// Adds to the signed-in client of AccountTest what alerts need in order to appear (drawing
// services on fake devices, a canvas, the message screens) and registers the router under test.
// Answers and opened links are recorded in members, so a test can check both what happened and
// what did not.
class RoutingTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        E().GetAssets().LoadTheme();
        // The drawing services work on the three fakes declared before them and on the art folder
        // of the assets, so the base set-up, which brings up the engine, must have run first.
        draw = std::make_unique<DrawServices>(gpu, fonts, pictures, E().GetAssets().PathOf("art"));
        E().GetUi().SetScreenPixels({1334, 750});
        W().Create("AlertCanvas")->Add<Canvas>();
        MessagesNeighbours::Reset();
        MessagesStartup::Start();
        ZentNetworkManager::Register();
        // This must follow the Reset above, which would drop it. Links end up in a list instead of
        // reaching the desktop.
        MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        // The offline test's probe refers to a local variable of that test, which is gone by now,
        // so the probe is dropped before anything can ask it again.
        ZentNetworkManager::SetReachabilityProbe(nullptr);
        MessagesNeighbours::Reset();
        AccountTest::TearDown();
        // The drawing services go after the base's tear-down, so they still exist while that runs.
        draw.reset();
    }

    /// Posts to a control route of the back end and waits for its answer.
    void Control(const std::string& path, const std::string& body) {
        // A separate client with its own polling loop keeps control traffic out of the queue under
        // test, and no engine frame passes while it waits.
        CurlHttp client;
        HttpRequest request;
        request.method = "POST";
        request.url = backend->BaseUrl() + path;
        request.body = body;
        request.headers.Add("Content-Type", "application/json");
        bool done = false;
        client.Start(request, [&](const HttpAnswer&) { done = true; });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done) << path;
    }
    // Naming the path limits the fault to that route, so other requests of the signed-in client do
    // not use it up. A lost session, for example, is sent as
    // {"kind":"session","path":"/auth/lobby-connect"}.
    void Fault(const std::string& kind, const std::string& path) {
        Control("/control/fault", R"({"kind":")" + kind + R"(","path":")" + path + R"("})");
    }

    /// A request of the live session that carries its token on its own (the lobby connection's) and, unlike the
    /// sign-in family, may be sent once more.
    class RetriedRequest final : public HttpRefactoring::AuthRequest {
    public:
        // The key is set before Initialize because this form of the call does not take one. The
        // empty object counts as body data, and the token joins it at each send.
        explicit RetriedRequest(HTTPResponseDelegate callback) {
            mRequestMethodKey = URIList::GET_LOBBY_CONNECT;
            Initialize(RequestType::POST, std::move(callback), {}, HttpRequestPriority::DEFAULT);
            AddData(Json::MakeObject());
        }
        int RetryAttemptsCount() const override { return 1; }
    };
    // Only the status of each answer is kept, in order of arrival, so the length of the list tells
    // how often the delegate was called.
    void SendLobbyConnect() {
        auto request = std::make_shared<RetriedRequest>(
            HTTPResponseDelegate::Function([this](const HTTPResponse& r) { answers.push_back(r.responseStatus); }));
        ASSERT_TRUE(request->SendReq());
    }

    /// No busy dialog up (none, or one on its way out).
    static bool Idle() {
        auto dialog = StatusDialog::Current();
        return !dialog || dialog->IsHideCalled();
    }

    // Builds the record the router receives. Some commands read the list of values, as URL does,
    // others the JSON data, as LOAD_URL does, so a test fills the one its command needs.
    static std::shared_ptr<AlertDialogInfo> Command(const std::string& command, std::vector<std::string> values = {},
                                                    const std::string& data = {}) {
        auto info = std::make_shared<AlertDialogInfo>();
        info->command = command;
        info->Values = std::move(values);
        // Without text the data stays unset, which is how commands that come without details are
        // tested.
        if (!data.empty()) info->data = Json::Parse(data);
        return info;
    }
    static void Route(const std::shared_ptr<AlertDialogInfo>& info) {
        ZentNetworkManager::AlertDialogActionListener(info);
    }

    /// How many "not available yet" toasts named the feature's text so far.
    int NotYet(const std::string& featureKey) {
        // The toast is found through the log, by the feature's text in the loaded language. The
        // count covers the whole log so far, so callers compare it before and after a command.
        std::string name = E().GetTexts().Get(featureKey) + ": not available yet";
        int count = 0;
        for (const std::string& line : *logLines)
            count += line.find(name) != std::string::npos;
        return count;
    }

    // The order matters: draw is built on the three members above it, and members are destroyed in
    // reverse order, so it goes before them.
    FakeRenderer gpu;
    FakeFonts fonts;
    FlatPictures pictures;
    std::unique_ptr<DrawServices> draw;
    std::vector<ResponseStatus> answers;
    std::vector<std::string> opened;
};

// The first send meets the lost session. The router signs in again through the verify-token route
// and the request is sent once more. The delegate must hear nothing of the first, failed attempt.
TEST_F(RoutingTest, ALostSessionSignsInAgainAndTheRequestGoesOnceMoreWithTheNewToken) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // This has to be a copy, since the session's token changes during the test.
    const std::string oldToken = AuthService::ZentTocken();
    Fault("session", "/auth/lobby-connect");

    SendLobbyConnect();
    ASSERT_TRUE(Pump([&] { return !answers.empty(); })) << LogText();
    // The extra frames give a second, unwanted answer time to arrive before the answers are
    // counted.
    Frames(10);

    EXPECT_EQ(answers, std::vector<ResponseStatus>{ResponseStatus::Success})
        << "the delegate hears only the retried request's answer";
    auto sent = Bodies("/auth/lobby-connect");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["ZentToken"].Text(), oldToken);
    // The request object is the same in both sends, so the different token shows that it is read
    // again at the retry.
    EXPECT_NE(sent[1]["ZentToken"].Text(), oldToken) << "the retry carries the new session's token";
    EXPECT_EQ(sent[1]["ZentToken"].Text(), AuthService::ZentTocken());
    EXPECT_EQ(Bodies("/auth/verify-token").size(), 1u);
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::READY);
    EXPECT_TRUE(Idle()) << "the reconnecting dialog goes once the session is back";
}

// Maintenance is handled centrally: the pop-up opens and the network state becomes INACTIVE, while
// the status itself is kept from the caller.
TEST_F(RoutingTest, MaintenanceShowsItsPopUpAndTheDelegateIsNotCalled) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Fault("maintenance", "/auth/lobby-connect");

    SendLobbyConnect();
    // The wait is on the pop-up, not on an answer, because the delegate may never be called.
    ASSERT_TRUE(Pump([&] { return MaintenanceNoticeShown(); }));
    Frames(30);
    // The maintenance answer itself never reaches the delegate; the one retry the request has may.
    EXPECT_LE(answers.size(), 1u);
    // This holds for no answer as well as for one Success. A maintenance failure passed to the
    // delegate would make the two counts differ.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), ResponseStatus::Success), std::ssize(answers));
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::INACTIVE);
}

// While there is no network the request is held, not failed: the delegate hears nothing and the
// back end receives nothing until the offline alert is gone.
TEST_F(RoutingTest, OfflineShowsTheAlertAndTrafficRecoversWhenThatAlertIsDropped) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    std::string network = ZentNetworkManager::kNoNetwork;
    // The probe captures the variable by reference, so assigning to it later is enough to bring
    // the network back.
    ZentNetworkManager::SetReachabilityProbe([&] { return network; });

    SendLobbyConnect();
    Frames(5);
    ASSERT_TRUE(AlertDialog::IsActive()) << "the offline alert is up";
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Bodies("/auth/lobby-connect").empty());

    // The network comes back and the alert goes without its button being pressed (its scene went, say).
    network = ZentNetworkManager::kLan;
    DestroyNow(AlertDialog::Current()->Owner());
    // Nothing is sent again by the test here, so the Success can only belong to the request held
    // since before the alert.
    ASSERT_TRUE(Pump([&] { return !answers.empty(); })) << LogText();
    EXPECT_EQ(answers, std::vector<ResponseStatus>{ResponseStatus::Success});
}

// True means the router has dealt with the error, false that the caller must. The message is an
// output in both cases: it receives the alert's text when handled and is emptied otherwise, which
// is why it starts as "stale".
TEST_F(RoutingTest, ErrorStatusesAreHandledCentrallyOrLeftToTheCaller) {
    const std::string plain =
        R"({"alert":{"type":"error","message":{"code":"1001","value":"nope","actions":[{"button":"OK"}]}}})";
    const std::string notAlert = R"({"ok":"1"})";
    struct Case {
        ResponseStatus status;
        std::string data;
        bool handled;
        size_t queued;
    };
    // Status and data decide together: Fail and Reconnected are left to the caller even with a
    // proper alert, and ErrorMessage is left to the caller when its data holds none.
    const Case cases[] = {
        {ResponseStatus::Fail, plain, false, 0},
        {ResponseStatus::ServerError, "", false, 0},
        {ResponseStatus::ErrorMessage, notAlert, false, 0},
        {ResponseStatus::RedirectionError, "", false, 0},
        {ResponseStatus::Reconnected, plain, false, 0},
        {ResponseStatus::ErrorMessage, plain, true, 1}, // last: the only one that shows an alert
    };
    for (const Case& c : cases) {
        std::string message = "stale";
        EXPECT_EQ(ZentNetworkManager::NetworkErrorHandler(c.status, message, c.data), c.handled) << c.data;
        // One frame lets a queued alert come up before it is looked for.
        Frames(1);
        EXPECT_EQ(AlertDialog::IsActive() ? 1u : 0u, c.queued) << static_cast<int>(c.status);
        EXPECT_EQ(message, c.handled ? "nope" : "");
    }

    // A second lost session while the first is being mended goes to its caller.
    ZentNetworkManager::SetNetworkState(NetworkState::RE_AUTHENTICATING);
    std::string message;
    // Handling it would start another sign-in on top of the running one. It is returned to the
    // caller instead, and no busy dialog opens.
    EXPECT_FALSE(ZentNetworkManager::NetworkErrorHandler(ResponseStatus::SessionError, message, {}));
    EXPECT_TRUE(Idle());
}

// A redirection with code 1043 runs its button's command at once instead of waiting for a press.
// LOGIN then clears the token, the real-time login and the network state together.
TEST_F(RoutingTest, ADirectRedirectionToSignInShowsNothingAndClearsTheSession) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    std::string message;
    ASSERT_TRUE(ZentNetworkManager::NetworkErrorHandler(
        ResponseStatus::RedirectionError, message,
        R"({"alert":{"type":"error","message":{"code":"1043","value":"again","actions":[{"button":"OK","command":"LOGIN"}]}}})"));
    // Two frames are enough for a queued alert to appear, so its absence afterwards means
    // something.
    Frames(2);
    EXPECT_EQ(message, "again");
    EXPECT_FALSE(AlertDialog::IsActive());
    EXPECT_FALSE(RtsManager::IsRtsLoggedIn());
    EXPECT_TRUE(AuthService::ZentTocken().empty());
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::INACTIVE);
    // Clearing the session opens the sign-in scene.
    EXPECT_TRUE(E().RunUntil([&] { return E().GetScenes().Current() == "Common_Login_Portrait"; }, 300));
}

// The first argument says whether the real-time call succeeded. A failed login sets the status to
// ServerError and the state to FAILED and offers Cancel and Retry. A successful result is still
// searched for an alert in its data.
TEST_F(RoutingTest, RealTimeFailuresShowTheRetryAlertExceptOnTheSplashScene) {
    std::string message;
    ResponseStatus status = ResponseStatus::Success;
    ASSERT_TRUE(ZentNetworkManager::RtsResponseHandler(false, RtsResponseType::Login, message, status, "", ""));
    EXPECT_EQ(status, ResponseStatus::ServerError);
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::FAILED);
    Frames(2);
    ASSERT_TRUE(AlertDialog::IsActive());
    std::vector<Ref<Label>> labels;
    // The captions are labels somewhere below the alert's owner, so all the labels are gathered
    // and searched, without relying on the dialog's layout.
    AlertDialog::Current()->Owner()->GetAllInChildren(labels);
    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (auto& label : labels)
        texts.push_back(label->Shown());
    // The buttons show their captions in capitals, so the expected texts are converted before
    // comparing. The conversion takes unsigned char because toupper is undefined for negative
    // values.
    for (std::string caption : {AlertButton::CANCEL(), AlertButton::RETRY()}) {
        std::transform(caption.begin(), caption.end(), caption.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    }

    // An age-verification alert is only shown.
    AlertDialog::ClearAllAlerts();
    // The failure above left the state at FAILED. Starting again from READY makes the check below
    // meaningful: had the alert's LOGIN command been run, the state would be INACTIVE.
    ZentNetworkManager::SetNetworkState(NetworkState::READY);
    EXPECT_TRUE(ZentNetworkManager::RtsResponseHandler(
        true, RtsResponseType::ExtensionResponse, message, status, "x",
        R"({"alert":{"type":"error","message":{"code":"1031","value":"age","actions":[{"button":"OK","command":"LOGIN"}]}}})"));
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::READY);
    // A plain result is the caller's.
    EXPECT_FALSE(ZentNetworkManager::RtsResponseHandler(true, RtsResponseType::ExtensionResponse, message, status, "x",
                                                        R"({"ok":"1"})"));
}

// Each command is routed once and the toasts naming its feature are counted before and after.
// Commands whose feature is built must add none.
TEST_F(RoutingTest, CommandsWithoutTheirScreenShowTheNotYetAvailableToast) {
    // With no handler set, GLBOARD falls back to the toast. The next test sets one and expects no
    // toast.
    NetNeighbours::Get().openGlobalLeaderboard = nullptr; // a client without the reel machines
    struct Case {
        std::shared_ptr<AlertDialogInfo> info;
        const char* feature;
        int toasts;
    };
    const Case cases[] = {
        {Command("DGOAL"), "ROUTER_FEATURE_DAILY_GOALS", 1},
        {Command("SOC"), "LOBBY_FEATURE_FRIENDS", 1},
        {Command("GIFT"), "ROUTER_FEATURE_GIFTS", 1},
        {Command("VIP"), "ROUTER_FEATURE_VIP", 1},
        {Command("GLBOARD"), "ROUTER_FEATURE_LEADERBOARD", 1},
        // The sweepstakes and the card link are built: no toast, and a card page off the sign-in host opens nothing.
        {Command("SWEEPSTAKES", {}, R"({"sweepStakeId":""})"), "ROUTER_FEATURE_SWEEPSTAKES", 0},
        {Command("LINK", {}, R"({"openIdUrl":"http://card"})"), "ROUTER_FEATURE_LOYALTY_CARD", 0},
        {Command("LINK"), "ROUTER_FEATURE_LOYALTY_CARD", 0},
        {Command("IAN_URL", {}, R"({"shortUrl":"x"})"), "ROUTER_FEATURE_LINKS", 1},
        {Command("SPORTSLOBBY"), "LOBBY_FEATURE_SPORTS", 1},
        {Command("LEAGUELOBBY"), "LOBBY_FEATURE_SPORTS", 1},
    };
    for (const Case& c : cases) {
        int before = NotYet(c.feature);
        Route(c.info);
        EXPECT_EQ(NotYet(c.feature) - before, c.toasts) << c.info->command;
    }
    // Buying chips opens the store; adding chips too when signed in (the sign-in view otherwise).
    int stores = 0;
    AppNeighbours::Get().buyChips = [&] { ++stores; };
    Route(Command("BUYCHIPS"));
    EXPECT_EQ(stores, 1);
    // The stored account type alone makes the router treat the player as signed in, and no session
    // is needed. ADDCHIPS and BREAKTHEBANK then each open the store, which takes the count from 1
    // to 3.
    PlayerPrefs::SetString(Constants::ACC_TYPE, "GUST");
    for (const char* command : {"ADDCHIPS", "BREAKTHEBANK"})
        Route(Command(command));
    EXPECT_EQ(stores, 3);
    // The callback refers to a local counter, so it is removed once its part of the test is done.
    AppNeighbours::Get().buyChips = nullptr;
    int banks = 0;
    // The names do not line up: the command that reaches breakTheBank is PBANK, while BREAKTHEBANK
    // went to buyChips above.
    AppNeighbours::Get().breakTheBank = [&] { ++banks; };
    Route(Command("PBANK"));
    EXPECT_EQ(banks, 1) << "the piggy bank's offer";
    AppNeighbours::Get().breakTheBank = nullptr;
    EXPECT_TRUE(Idle()) << "nothing is left busy";
}

// Once a handler is set, GLBOARD calls it exactly once and the toast stays away.
TEST_F(RoutingTest, TheLeaderboardCommandOpensTheLeaderboardWhereTheMachinesAreThere) {
    // This local counter hides the fixture's list of opened links, which this test does not use.
    int opened = 0;
    NetNeighbours::Get().openGlobalLeaderboard = [&] { ++opened; };
    int before = NotYet("ROUTER_FEATURE_LEADERBOARD");
    Route(Command("GLBOARD"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(NotYet("ROUTER_FEATURE_LEADERBOARD"), before);
    NetNeighbours::Get().openGlobalLeaderboard = nullptr;
}

// A server's link reaches the desktop's opener only as a web or mail address, whichever command carries it.
TEST_F(RoutingTest, OnlyWebAndMailLinksFromTheServerAreOpened) {
    // The list covers other schemes, words that look like options, bare paths, web and mail
    // schemes with nothing behind them, and web addresses containing a tab or a line break. Each
    // is tried through both commands, since URL reads its values and LOAD_URL its data.
    for (const char* url : {"file:///etc/passwd", "--help", "-a", "javascript:alert(1)", "smb://host/share",
                            "/etc/passwd", "etc/passwd", "com.halvern.casino://auth", "http://",
                            "mailto:", "http://a\tb", "http://a\nb", "data:text/html,x", "ftp://host/x"}) {
        Route(Command("URL", {url}));
        // Building the object through Json escapes the tab and the line break, so the address
        // reaches the router intact instead of failing to parse.
        Route(Command("LOAD_URL", {}, Json::MakeObject().SetText("url", url).Dump()));
    }
    EXPECT_TRUE(opened.empty()) << opened.front();
    // The scheme is recognised in either case, and the address is passed on unchanged: HTTPS stays
    // in capitals, and the mail address keeps its subject.
    Route(Command("URL", {"HTTPS://example.com/help"}));
    Route(Command("LOAD_URL", {}, R"({"url":"mailto:support@halvern.example?subject=Hi"})"));
    EXPECT_EQ(opened,
              (std::vector<std::string>{"HTTPS://example.com/help", "mailto:support@halvern.example?subject=Hi"}));
}

TEST_F(RoutingTest, LinkBroadcastAndExitCommandsReachTheirTargets) {
    // Only the first value is opened. A URL command without values and a LOAD_URL with an empty
    // address open nothing, so four commands lead to two links.
    Route(Command("URL", {"http://a", "http://b"}));
    Route(Command("URL"));
    Route(Command("LOAD_URL", {}, R"({"url":"http://c"})"));
    Route(Command("LOAD_URL", {}, R"({"url":""})"));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://a", "http://c"}));

    auto listener = W().Create("Listener")->Add<TallcardListener>();
    // The listener must be registered before the command is routed. The broadcast carries the
    // command's own name as its first argument.
    BroadcastManager::AddListener(BroadcastKeys::RefreshTallcard, listener);
    Route(Command("REFRESHTALLCARD"));
    EXPECT_EQ(listener->heard, std::vector<std::string>{"REFRESHTALLCARD"});

    // The lower-case form has to come first: once a quit has been requested, a wrongly accepted
    // "exit" could no longer be noticed.
    Route(Command("exit"));
    EXPECT_FALSE(E().QuitRequested()) << "commands match in their case only";
    Route(Command("EXIT"));
    EXPECT_TRUE(E().QuitRequested());
}

// The three commands build on one another: AUTOLOGIN replaces the session's token, RETRYRts renews
// the real-time connection of the session, and LOGIN ends that session.
TEST_F(RoutingTest, SessionCommandsSignInAgainRebuildTheConnectionAndSignOut) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    const std::string first = AuthService::ZentTocken();

    Route(Command("AUTOLOGIN"));
    ASSERT_TRUE(Pump([&] {
        // All three conditions are needed, since a new token alone does not show that the
        // real-time login and the network state have caught up.
        return AuthService::ZentTocken() != first && RtsManager::IsRtsLoggedIn() &&
               ZentNetworkManager::GetNetworkState() == NetworkState::READY;
    }));
    EXPECT_EQ(Bodies("/auth/verify-token").size(), 1u);

    Route(Command("RETRYRts"));
    // The state changes within the call itself, before any frame runs. The wait below then sees
    // the return to READY and not the READY from before.
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::GET_Rts_LOBBY);
    ASSERT_TRUE(Pump([&] { return ZentNetworkManager::GetNetworkState() == NetworkState::READY; }));
    // One request in total means that neither the guest sign-in nor AUTOLOGIN used this route,
    // only RETRYRts.
    EXPECT_EQ(Bodies("/auth/lobby-connect").size(), 1u);
    EXPECT_TRUE(RtsManager::IsRtsLoggedIn());

    Route(Command("LOGIN"));
    // No frames are run before these checks, so LOGIN must clear the session before the call
    // returns.
    EXPECT_EQ(ZentNetworkManager::GetNetworkState(), NetworkState::INACTIVE);
    EXPECT_TRUE(AuthService::ZentTocken().empty());
}

// Follows a game command across modes: the router opens the switch scene, which changes the mode
// and loads the game, and the request that reaches the back end shows that the game's details
// survived the change.
TEST_F(RoutingTest, AWebGameCommandFromAnotherModeOpensThatGameInItsModeThroughTheSwitchScene) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // The game's requests are pointed at this test's back end, so that their bodies can be read
    // there.
    EditionSettings::UseServer(backend->BaseUrl());
    // The client must start outside the slots, otherwise there would be no mode to switch from.
    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::SPORTS);
    Route(Command("GAME", {}, R"({"gameId":"101","provider":"HVW","type":"classic"})"));
    // The switch scene turns the client to the slots, waits a second and asks the web game's loader for the game:
    // the request names the game and asks for it in classic play.
    ASSERT_TRUE(Pump([&] { return !Bodies("/casino/classic-game").empty(); }));
    EXPECT_TRUE(
        ViewID::AreEqual(ViewController::pInstance()->ActiveView(), &ZENTGameState::SwitchGame().SlotWebGameView));
    EXPECT_EQ(ApplicationConfig::AppMode(), ApplicationConfig::Mode::SLOTS);
    Json body = Bodies("/casino/classic-game").front();
    EXPECT_EQ(body["gameId"].Text(), "101");
    EXPECT_EQ(body["provider"].Text(), "HVW");
    // The "classic" type selects the route, so the tournament route must have received nothing.
    EXPECT_TRUE(Bodies("/casino/slot-game-tournament").empty());
}

} // namespace
} // namespace hv::test
