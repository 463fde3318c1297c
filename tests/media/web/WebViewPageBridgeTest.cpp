// The web view's facade and page bridge against a recording stand-in for the native side.
#include "app/core/BroadcastManager.h"
#include "base/Base64.h"
#include "engine/Ui.h"
#include "engine/platform/Bridge.h"
#include "media/web/RecordingBridge.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewServices.h"
#include "media/web/WebViewSurface.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// Writes each call back down as one line, so that a test can compare kinds, order and errors in a
// single list. The line holds the kind, "content" or "none", "url" if the content has an address,
// and the error or "-". A failure without content gives "fail none net::ERR_FAILED"; a start with
// an address gives "start content url -".
class Listener final : public Component, public IWebViewCallBack {
public:
    std::vector<std::string> heard;
    std::vector<Json> data;
    void Note(const char* what, const std::optional<WebViewContent>& r, const std::optional<std::string>& e) {
        heard.push_back(std::string(what) + (r ? " content" : " none") + (r && r->URL ? " url" : "") + " " +
                        e.value_or("-"));
        // Data is kept only for calls with content, so an index into data does not match the same
        // index in heard.
        if (r) data.push_back(r->DataFromJS);
    }
    void WebViewStartLoad(const std::optional<WebViewContent>& r, const std::optional<std::string>& e) override {
        Note("start", r, e);
    }
    void WebViewFinishLoad(const std::optional<WebViewContent>& r, const std::optional<std::string>& e) override {
        Note("finish", r, e);
    }
    void WebViewFailLoad(const std::optional<WebViewContent>& r, const std::optional<std::string>& e) override {
        Note("fail", r, e);
    }
    void WebViewJSCallback(const std::optional<WebViewContent>& r, const std::optional<std::string>& e) override {
        Note("js", r, e);
    }
};

// Runs the plugin in a real engine world but with the recording bridge as the native side. Tests
// look at what went out in mBridge.calls, put native answers in through CallBack, and search mLog
// for values that must not be logged.
class WebViewPageBridgeTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The bridge is put in place before any test calls Init, which already sends its first
        // call through it.
        WebViewServices::SetBridge(&mBridge);
        listener = W().Create("Listener")->Add<Listener>();
        log::SetSink([this](LogLevel, std::string_view, std::string_view text) { mLog += std::string(text) + "\n"; });
    }
    void TearDown() override {
        // The sink, the bridge pointer and the links all outlive a single test, while the sink and
        // many links capture the fixture or a test's locals. They are cleared before the engine
        // goes, so nothing calls into a dead test.
        log::SetSink(nullptr);
        WebViewServices::SetBridge(nullptr);
        WebViewAppLinks::Get() = {};
        test::EngineTest::TearDown();
    }
    // Hands text to the method that Init registers by name with the native side. It needs a live
    // instance, so Init must have run.
    void CallBack(const std::string& text) { WebViewPlugin::Instance()->WebViewPluginListener(text); }
    // Builds a navigation report, which the plugin has to sort by its address: with the app's
    // prefix and readable data it becomes a page message, with the app's prefix and no data a
    // start of loading.
    static std::string Nav(const std::string& url) {
        return R"({"status_code":200,"response_type":5,"content":{"url":")" + url + R"("}})";
    }
    test::RecordingBridge mBridge;
    Ref<Listener> listener;
    std::string mLog;
};

TEST_F(WebViewPageBridgeTest, SettingsBeforeTheReadyCallBackAreSentAgainWithIt) {
    WebViewPlugin::Init(Ref<Component>(listener.Get()));
    EXPECT_TRUE(mBridge.Saw(R"(_WebViewPluginSetCallBack ["WebViewPlugin","WebViewPluginListener"])"));
    WebViewPlugin::SetMargin(10, 20, 30, 40);
    WebViewPlugin::LoadUrl("https://example.test/game?token=abc");
    // An empty address is ignored: the last requested address stays the game's, and that is the
    // one sent again later.
    WebViewPlugin::LoadUrl("");
    // Show and then Hide leave the page hidden, so only the last of the two may be repeated when
    // the native side is ready.
    WebViewPlugin::Show();
    WebViewPlugin::Hide();
    EXPECT_EQ(WebViewPlugin::Instance()->LastRequestedUrl(), "https://example.test/game?token=abc");
    // The calls made so far are dropped, so whatever is found below was sent because of the ready
    // call back.
    mBridge.calls.clear();
    CallBack(R"({"status_code":201})");
    // The order matters here: margins come first and visibility last, so the page has its place
    // before it may be shown.
    EXPECT_EQ(mBridge.calls.front(), "_WebViewPluginSetMargins [10,20,30,40]");
    EXPECT_TRUE(mBridge.Saw(R"(_WebViewPluginLoadUrl ["https://example.test/game?token=abc"])"));
    EXPECT_EQ(mBridge.calls.back(), "_WebViewPluginSetVisibility [false]");
    EXPECT_EQ(mLog.find("abc"), std::string::npos) << "query values never reach the log:\n" << mLog;

    // A second Init makes nothing new and only takes the listener.
    Ref<WebViewPlugin> first = WebViewPlugin::Instance();
    // Init with nullptr is not without effect: it replaces the listener by none while the instance
    // stays the same.
    WebViewPlugin::Init(nullptr);
    EXPECT_EQ(WebViewPlugin::Instance().Get(), first.Get());
    EXPECT_FALSE(WebViewPlugin::Instance()->Listener());
    WebViewPlugin::DeInit(true);
    EXPECT_FALSE(WebViewPlugin::IsInitialized());
}

TEST_F(WebViewPageBridgeTest, CallBacksReachTheListenerByTheirType) {
    WebViewPlugin::Init(Ref<Component>(listener.Get()));
    std::string score = Base64Encode(R"({"key":"score"})");
    CallBack(R"({"status_code":800,"response_type":3,"error":"net::ERR_FAILED"})");
    CallBack(R"({"status_code":200,"response_type":1,"content":{"url":"https://a.test/?code=secret1"}})");
    CallBack(
        R"({"status_code":200,"response_type":4,"content":{"url":"","jsData":{"key":"wager","token":"secret2"}}})");
    // The prefix matches in any letter case, and data need not be the first parameter.
    CallBack(Nav("COM.HALVERN.CASINO/x?a=1&data=" + score));
    CallBack(Nav("org.other.app/x?data=" + score));         // another prefix
    CallBack(Nav("com.halvern.casino/x?other=1"));          // no data: a load of the app's address (a sign-in)
    CallBack(Nav("com.halvern.casino/x?data=!!notbase64")); // damaged data
    CallBack(R"({"status_code":300,"response_type":2})");   // an unknown status
    CallBack(R"({"status_code":200,"response_type":9})");   // an unknown type
    CallBack("not json");
    // Ten call backs give five lines. The foreign prefix, the damaged data, the unknown status,
    // the unknown type and the text that is not JSON reach nobody. The decoded address message has
    // no "url", just like the fourth type with its empty address.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"fail none net::ERR_FAILED", "start content url -",
                                                         "js content -", "js content -", "start content url -"}));
    // The size is checked first because the index below is unsigned: with fewer than two entries
    // the subtraction would wrap round.
    ASSERT_GE(listener->data.size(), 2u);
    // The last entry belongs to the sign-in load, so the one before it is the message decoded from
    // the address.
    EXPECT_EQ(listener->data[listener->data.size() - 2]["key"].Text(), "score");
    // Both the code in the address and the token inside the page's data begin with "secret", so
    // one search covers the two.
    EXPECT_EQ(mLog.find("secret"), std::string::npos) << mLog;
}

TEST_F(WebViewPageBridgeTest, AnInstanceOnItsWayOutLeavesNoPageOnTheScreen) {
    WebViewPlugin::Init(Ref<Component>(listener.Get()));
    CallBack(R"({"status_code":201})");
    WebViewPlugin::SetMargin(0, 100, 0, 120);
    WebViewPlugin::Show();
    Ref<Object> root = W().FindRoot(WebViewPlugin::GoName);
    ASSERT_TRUE(root && root->GetInChildren<WebViewSurface>(true));

    // The screen that showed the page goes (its web view lets the plugin go, keeping the object), and in that same
    // frame, before the old instance is gone, an alert comes up: the old instance sees it on its frame.
    Ref<WebViewPlugin> old = WebViewPlugin::Instance();
    // With false the plugin's object stays for the next screen, so a surface left on it would stay
    // too.
    WebViewPlugin::DeInit(false);
    WebViewAppLinks::Get().alertShowing = [] { return true; };
    // The frame is run by hand so that the old instance surely sees the alert before it is gone,
    // whatever order the engine would update things in.
    old->OnFrame();
    Frames(2);
    ASSERT_TRUE(root) << "the plugin's object is kept for the next screen";
    EXPECT_FALSE(root->GetInChildren<WebViewSurface>(true)) << "an orphaned page would cover the next screen for good";
}

// Parameter names stay readable and only their values become ***, while a fragment is hidden
// whole. A parameter without "=" has no value, so "flag" is left as it is.
TEST(WebLogMask, HidesQueryValuesAndFragments) {
    EXPECT_EQ(WebLogMask::Url("https://a.test/p?code=123&state=x#tok"), "https://a.test/p?code=***&state=***#***");
    EXPECT_EQ(WebLogMask::Url("https://a.test/p"), "https://a.test/p");
    EXPECT_EQ(WebLogMask::Url("https://a.test/p?flag"), "https://a.test/p?flag");
}

// The path is what stands before the question mark; the arguments are split at "&" and then
// unescaped, so "a%20b" becomes "a b".
TEST(WebMediatorMessage, SplitsThePathAndUnescapesValues) {
    auto m = WebViewPlugin::WebMediatorMessage::Parse("close?reason=a%20b&n=1");
    EXPECT_EQ(m.path, "close");
    EXPECT_EQ(m.args["reason"], "a b");
    EXPECT_EQ(m.args["n"], "1");
}

// Adds a web component whose links lead back into the fixture. Broadcast balances are only
// recorded and never written to stored, so the client's balance stays what the test set, even
// after a wager.
class WebViewComponentBridgeTest : public WebViewPageBridgeTest {
protected:
    void SetUp() override {
        WebViewPageBridgeTest::SetUp();
        auto& links = WebViewAppLinks::Get();
        links.broadcastChipBalance = [this](const std::string& b) { balances.push_back(b); };
        // The balance is parsed at each call, so a test can change stored between two messages.
        links.storedChipBalance = [this] { return *Decimal::Parse(stored); };
        links.openLobby = [this](bool vip) { lobbies.push_back(vip); };
        links.lobbyType = [this] { return lobbyType; };
        links.openChipStore = [this] { ++stores; };
        Ref<Object> screen = W().Create("Screen");
        screen->Add<Canvas>();
        web = screen->Add<WebViewComponent>();
    }
    /// A message by the bridge, which names the page it came from.
    void Page(const std::string& json) {
        // The message goes straight to the component, past the plugin and the native side. The
        // address marks it as one that came by the bridge, which is what allows it to touch the
        // balance.
        web->WebViewJSCallback(WebViewContent{std::string(kPage), Json::Parse(json)}, std::nullopt);
    }
    static constexpr const char* kPage = "http://127.0.0.1:8080/pages/slot";
    Ref<WebViewComponent> web;
    std::vector<std::string> balances;
    std::vector<bool> lobbies;
    std::string stored = "1000", lobbyType;
    int stores = 0;
};

// A wager is taken off the stored balance if it is a positive amount that the balance covers: 1000
// less 150 gives 850, while 100 does not cover 150 and nothing is broadcast. Keys are matched with
// their letter case, so SET_SCORE does nothing, and neither does a message without a key.
TEST_F(WebViewComponentBridgeTest, WagersAndScoresMoveTheBalanceOnlyWhenTheyMakeSense) {
    struct Case {
        const char* stored;
        const char* message;
        std::vector<std::string> broadcast;
    } cases[] = {
        {"1000", R"({"key":"wager","wager":"150"})", {"850"}},
        {"100", R"({"key":"wager","wager":"150"})", {}},
        // The whole balance on one spin shows 0 while it runs, on purpose: the header must not keep showing chips
        // that are already on the reels.
        {"150", R"({"key":"wager","wager":"150"})", {"0"}},
        {"1000", R"({"key":"wager","wager":"-5"})", {}},
        {"1000", R"({"key":"wager","wager":"lots"})", {}},
        {"1000", R"({"key":"set_score","score":""})", {}},
        {"1000", R"({"key":"set_score","score":"2500"})", {"2500"}},
        {"1000", R"({"key":"SET_SCORE","score":"2500"})", {}},
        {"1000", R"({"key":"spin_start"})", {}},
        {"1000", R"({"score":"1"})", {}},
    };
    for (auto& c : cases) {
        // Only the recorded balances are cleared. The component stays the same for all cases, so a
        // case added here with a spin_stop could meet a wager that an earlier case left open.
        balances.clear();
        stored = c.stored;
        Page(c.message);
        EXPECT_EQ(balances, c.broadcast) << c.message << " with " << c.stored;
    }
}

// A spin that ends without its new balance (it failed after the wager) puts the balance from before the wager back.
TEST_F(WebViewComponentBridgeTest, ASpinThatEndsWithoutItsBalanceGivesTheWagerBack) {
    struct Case {
        std::vector<const char*> messages;
        std::vector<std::string> broadcast;
    } cases[] = {
        {{R"({"key":"wager","wager":"150"})", R"({"key":"spin_stop"})"}, {"850", "1000"}},
        {{R"({"key":"wager","wager":"1000"})", R"({"key":"spin_stop"})"}, {"0", "1000"}},
        {{R"({"key":"wager","wager":"150"})", R"({"key":"set_score","score":"900"})", R"({"key":"spin_stop"})"},
         {"850", "900"}},
        {{R"({"key":"wager","wager":"1500"})", R"({"key":"spin_stop"})"}, {}},
        {{R"({"key":"spin_stop"})"}, {}},
    };
    for (auto& c : cases) {
        balances.clear();
        for (const char* message : c.messages)
            Page(message);
        EXPECT_EQ(balances, c.broadcast) << c.messages.front();
    }
}

// The page's balance is the page's word: with a wallet to ask, the header gets the wallet's, whatever the page says.
TEST_F(WebViewComponentBridgeTest, ThePagesBalanceGivesWayToTheWallets) {
    // The wallet's answers are kept and not given at once, so the test decides when each one
    // arrives and can look at the balance in between.
    std::vector<std::function<void(std::optional<Decimal>)>> asked;
    WebViewAppLinks::Get().askChipBalance = [&](const std::string&, const std::string&, auto answer) {
        asked.push_back(answer);
    };
    Page(R"({"key":"wager","wager":"1000"})");
    Page(R"({"key":"set_score","score":"777777777"})");
    Page(R"({"key":"set_score","score":"lots"})");
    Page(R"({"key":"set_score","score":"-5"})");
    // The stop comes while the wallet has not yet answered. It must not put the 1000 back, because
    // the page has already sent an amount after its wager.
    Page(R"({"key":"spin_stop"})");
    ASSERT_EQ(asked.size(), 1u) << "only an amount is a balance to check";
    EXPECT_EQ(balances, std::vector<std::string>{"0"}) << "the wager, and nothing the page claimed";
    asked[0](*Decimal::Parse("999000"));
    EXPECT_EQ(balances, (std::vector<std::string>{"0", "999000"}));
    // This second amount asks the wallet again, which makes the entry answered on the next line.
    Page(R"({"key":"set_score","score":"5"})");
    asked[1](std::nullopt);
    EXPECT_EQ(balances.size(), 2u) << "no answer from the wallet, no balance";
    // The link captures the local list by reference, so it is taken away before that list goes out
    // of scope.
    WebViewAppLinks::Get().askChipBalance = nullptr;
}

// Once the game's page is loaded, a page of another origin that the view has moved on to is not heard.
TEST_F(WebViewComponentBridgeTest, OnlyTheGamesOriginIsHeard) {
    // Loading sets the origin that is listened to from here on: scheme, host and port of this
    // address.
    web->LoadURL("http://127.0.0.1:8080/pages/slot?game=101", "101", "HVW", "reels=3");
    auto from = [&](const std::string& url, const char* json) {
        web->WebViewJSCallback(WebViewContent{url, Json::Parse(json)}, std::nullopt);
    };
    // Each of the three differs from the game's origin in one part: the host, then the port, then
    // the scheme. One difference is enough to be ignored.
    from("http://evil.example/pages/slot", R"({"key":"set_score","score":"777777777"})");
    from("http://127.0.0.1:8081/", R"({"key":"set_score","score":"777777777"})");
    from("https://127.0.0.1:8080/", R"({"key":"set_score","score":"777777777"})");
    EXPECT_TRUE(balances.empty());
    // The path, query and fragment are no part of an origin, so the added #top changes nothing.
    from("http://127.0.0.1:8080/pages/slot?game=101#top", R"({"key":"set_score","score":"2500"})");
    EXPECT_EQ(balances, std::vector<std::string>{"2500"});
}

// A message by the app's address may come from any frame of the page: it may not ask for or move the balance,
// while the page's other messages still come that way.
TEST_F(WebViewComponentBridgeTest, BalanceMessagesByTheAppsAddressAreDropped) {
    Frames(2); // the component makes itself the listener
    mBridge.calls.clear();
    auto byAddress = [&](const char* json) {
        // A missing address is how the component tells a message by the app's address from one by
        // the bridge.
        web->WebViewJSCallback(WebViewContent{std::nullopt, Json::Parse(json)}, std::nullopt);
    };
    byAddress(R"({"key":"score"})");
    byAddress(R"({"key":"wager","wager":"150"})");
    byAddress(R"({"key":"set_score","score":"777777777"})");
    EXPECT_TRUE(balances.empty());
    // The text is the exact answer a score request would get with the stored balance of 1000, so
    // its absence shows that the request was dropped.
    EXPECT_FALSE(mBridge.Saw(R"(_WebViewPluginCallbackJS ["{\"key\":\"score\",\"score\":\"1000\"}"])"));
    byAddress(R"({"key":"buy_chips"})");
    EXPECT_EQ(stores, 1);
    // The same kind of message by the bridge still works, so the drops above come from the way the
    // messages took and not from a deaf component.
    Page(R"({"key":"set_score","score":"2500"})");
    EXPECT_EQ(balances, std::vector<std::string>{"2500"});
}

TEST_F(WebViewComponentBridgeTest, AnswersTheScoreAndOpensTheStoreAndTheLobby) {
    Frames(2); // the component makes itself the listener
    stored = "1234";
    mBridge.calls.clear();
    Page(R"({"key":"score"})");
    // The answer travels as a string of JSON inside the JSON list of arguments, which is why its
    // quotes are escaped.
    EXPECT_TRUE(mBridge.Saw(R"(_WebViewPluginCallbackJS ["{\"key\":\"score\",\"score\":\"1234\"}"])"));
    Page(R"({"key":"low_credits"})");
    Page(R"({"key":"buy_chips"})");
    EXPECT_EQ(stores, 2);
    // The lobby type is compared with its letter case: "vip" opens the ordinary lobby and "VIP"
    // the other one.
    lobbyType = "vip";
    Page(R"({"key":"lobby"})");
    lobbyType = "VIP";
    Page(R"({"key":"lobby"})");
    EXPECT_EQ(lobbies, (std::vector<bool>{false, true}));
}

TEST_F(WebViewComponentBridgeTest, ReloadsOnTheBusAfterAPurchaseARequestAndAnAutomaticSignInOnly) {
    int reloads = 0;
    std::vector<std::optional<bool>> stops;
    WebViewAppLinks::Get().sendGameReload = [&](const std::string&, const std::string&, const auto&) { ++reloads; };
    WebViewAppLinks::Get().broadcastSpinStop = [&](std::optional<bool> stopped) { stops.push_back(stopped); };
    auto state = [](int value) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::NetworkStatus, Args{Value(value)});
    };
    // Ready on its own is no reason to reload; it counts only after a re-authentication has begun.
    state(WebViewComponent::kReady);
    BroadcastManager::BroadcastMessage(BroadcastKeys::NetworkStatus); // no state: nothing
    EXPECT_EQ(reloads, 0);
    state(WebViewComponent::kReAuthenticating);
    state(WebViewComponent::kReady);
    BroadcastManager::BroadcastMessage(BroadcastKeys::PurchaseCompleted);
    BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadGame);
    // One reload each for the finished sign-in, the purchase and the request.
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(stops, std::vector<std::optional<bool>>(3, std::nullopt)) << "each reload stops the spin, with no datum";
    web->_WebViewGameType = WebviewGameType::HVSports;
    BroadcastManager::BroadcastMessage(BroadcastKeys::PurchaseCompleted);
    BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadGame);
    state(WebViewComponent::kReAuthenticating);
    state(WebViewComponent::kReady);
    EXPECT_EQ(reloads, 3) << "a sports page ignores them";
    // The type goes back to Slot so that only the destroyed screen can be the reason why the last
    // request is ignored.
    web->_WebViewGameType = WebviewGameType::Slot;
    DestroyNow(web->Owner());
    BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadGame);
    EXPECT_EQ(reloads, 3) << "a closed game is not reloaded";
}

TEST_F(WebViewComponentBridgeTest, ThePageHidesBehindAPopupAndComesBackWhenTheLastOneCloses) {
    bool popupOpen = false;
    WebViewAppLinks::Get().hasOpenPopup = [&] { return popupOpen; };
    // The component needs these frames to make itself the listener before call backs arrive.
    Frames(2);
    CallBack(R"({"status_code":201})");
    // The page becomes visible when its load finishes, not when the native side reports ready.
    web->WebViewFinishLoad(WebViewContent{std::string("http://127.0.0.1:1/pages/slot"), Json()}, std::nullopt);
    ASSERT_TRUE(WebViewPlugin::IsVisible());
    auto surface = W().FindRoot(WebViewPlugin::GoName)->GetInChildren<WebViewSurface>(true);
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->Owner()->ActiveSelf());

    popupOpen = true;
    web->OnPopupInit();
    EXPECT_FALSE(WebViewPlugin::IsVisible());
    EXPECT_FALSE(surface->Owner()->ActiveSelf()) << "nothing of the page is drawn over the pop-up";
    // Hiding the surface is not enough: the native side is told as well.
    EXPECT_TRUE(mBridge.Saw("_WebViewPluginSetVisibility [false]"));
    // Finishing a load normally shows the page, so this is the moment when an open pop-up could be
    // covered by mistake.
    web->WebViewFinishLoad(std::nullopt, std::nullopt);
    EXPECT_FALSE(WebViewPlugin::IsVisible()) << "a page that loads under a pop-up stays hidden";
    popupOpen = false;
    web->OnAllPopupClosed();
    EXPECT_TRUE(WebViewPlugin::IsVisible());
    EXPECT_TRUE(surface->Owner()->ActiveSelf());
}

// The component's _webViewArea is left unset here, and the frames let it send its margins without
// a load being asked for.
TEST_F(WebViewComponentBridgeTest, WithoutAnAreaTheDefaultMarginsAreSent) {
    Frames(2);
    EXPECT_TRUE(mBridge.Saw("_WebViewPluginSetMargins [800,100,0,0]"));
}

} // namespace
} // namespace hv
