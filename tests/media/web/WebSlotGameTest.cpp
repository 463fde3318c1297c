// The back end's slot game in the real browser, hosted by the web-game component: it asks for the balance, bets,
// spins on the back end and reports the new balance and the end of the spin, all through the page bridge.
#include "backend/TestBackend.h"
#include "media/web/BrowserFixture.h"
#include "media/web/WebViewComponent.h"

namespace hv {
namespace {

constexpr const char* kStartingChips = "1000000";

class WebSlotGameTest : public test::BrowserTest {
protected:
    void SetUp() override {
        test::BrowserTest::SetUp();
        log::SetSink([this](LogLevel, std::string_view, std::string_view text) { mLog += std::string(text) + "\n"; });
    }
    void TearDown() override {
        log::SetSink(nullptr);
        test::BrowserTest::TearDown();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(mBackend.HttpPort()); }

    TestBackend mBackend;
    HttpClient mHttp{mBackend.HttpPort()};
    std::string mLog;
};

TEST_F(WebSlotGameTest, ThePagesAreServedAndSpinsAreCheckedAndDrawnOnTheBackEnd) {
    for (const char* page : {"/pages/terms", "/pages/privacy", "/pages/operator", "/pages/slot"}) {
        HttpReply reply = mHttp.Get(page);
        EXPECT_EQ(reply.status, 200) << page;
        EXPECT_EQ(reply.headers["content-type"].rfind("text/html", 0), 0u) << page;
    }
    std::string token = SignInGuest(mHttp, "slot-device")["sessionInfo"]["ZentToken"].Text();
    auto spin = [&](const std::string& body) { return mHttp.Post("/pages/slot/spin", body).json; };
    EXPECT_EQ(AlertCommand(spin(R"({"ZentToken":"wrong","bet":"100"})")), "AUTOLOGIN");
    EXPECT_EQ(AlertCode(spin(R"({"ZentToken":")" + token + R"(","bet":"0"})")), "1001");
    EXPECT_EQ(AlertCode(spin(R"({"ZentToken":")" + token + R"(","bet":"999999999"})")), "1001");
    Json answer = spin(R"({"ZentToken":")" + token + R"(","bet":"100"})");
    ASSERT_EQ(answer["stops"].Count(), 3u);
    EXPECT_EQ(answer["balance"].Int(), 1000000 - 100 + answer["win"].Int());
}

TEST_F(WebSlotGameTest, TheGameBetsSpinsAndReportsThroughTheBridge) {
    std::string token = SignInGuest(mHttp, "slot-device")["sessionInfo"]["ZentToken"].Text();
    std::vector<std::string> balances;
    int stops = 0;
    mLinks.storedChipBalance = [] { return *Decimal::Parse(kStartingChips); };
    mLinks.broadcastChipBalance = [&](const std::string& b) { balances.push_back(b); };
    mLinks.broadcastSpinStop = [&](std::optional<bool>) { ++stops; };
    Ref<Object> screen = Screen();
    auto web = screen->Add<WebViewComponent>();
    Ref<Object> area = W().Create("Area", screen);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSize({0, 0});
    web->_webViewArea = area;
    web->LoadURL(Base() + "/pages/slot?ZentToken=" + token, "golden", "halvern", "{}");

    // The balance the client answered shows on the page.
    ASSERT_TRUE(Until([&] {
        auto s = Surface();
        return s && s->FrameWidth() == test::kWindow.x && WebViewPlugin::IsVisible();
    }));
    // Enter spins once the page has its balance; until then it does nothing, so press again until the bet shows.
    Click({10, 10});
    InputEvent enter;
    enter.type = InputEvent::Type::KeyDown;
    enter.key = "Return";
    for (int attempt = 0; attempt < 10 && balances.empty(); ++attempt) {
        E().GetUi().HandleEvent(enter);
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (balances.empty() && std::chrono::steady_clock::now() < until)
            E().Tick();
    }
    ASSERT_TRUE(Until([&] { return stops == 1; }));
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_EQ(balances[0], "999000") << "the bet comes off the shown balance at once";
    Json account = mHttp.Post("/pages/slot/spin", R"({"ZentToken":")" + token + R"(","bet":"100"})").json;
    EXPECT_EQ(std::stoll(balances[1]), account["balance"].Int() + 100 - account["win"].Int())
        << "the page reports the back end's balance after its spin";
    EXPECT_EQ(mLog.find(token), std::string::npos) << "the session token never reaches the log";
}

// The bridge hears only the top frame of the page it was given, on that page's origin: not a frame of another origin
// inside it, not the top frame once it has gone to another origin, and not a page that a redirection took elsewhere.
// 127.0.0.1 and localhost are the same back end on two origins.
TEST_F(WebSlotGameTest, TheBridgeHearsOnlyTheGivenPagesOwnTopFrameOnItsOrigin) {
    const std::string other = "http://localhost:" + std::to_string(mBackend.HttpPort());
    auto fault = [&](const std::string& kind, const std::string& path, const std::string& what, const std::string& v) {
        Json spec = Json::MakeObject();
        spec.SetText("kind", kind).SetText("path", path).SetText(what, v);
        ASSERT_EQ(mHttp.Post("/control/fault", spec.Dump()).status, 200);
    };
    const std::string hostile = "<script>halvernPost({key:'score'});"
                                "halvernPost({key:'set_score', score:'777777777'});</script>";
    Ref<Object> holder = W().Create("Holder");
    auto recorder = holder->Add<test::Recorder>();
    WebViewPlugin::Init(Ref<Component>(recorder.Get()));
    // Each page is loaded, then given time to call the bridge (and to go on to where it leads).
    auto load = [&](const std::string& path) {
        const int finished = recorder->Count("finish");
        WebViewPlugin::LoadUrl(Base() + path);
        ASSERT_TRUE(Until([&] { return recorder->Count("finish") > finished; }));
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < until)
            E().Tick();
    };
    auto heard = [&] {
        std::vector<std::string> keys;
        for (const auto& message : recorder->messages)
            keys.push_back(message["key"].Text());
        recorder->messages.clear();
        return keys;
    };

    // A frame of another origin inside the game's page asks for the balance and sets it; the page itself is heard.
    fault("garble", "/pages/privacy", "body", hostile);
    fault("garble", "/pages/terms", "body",
          "<iframe src='" + other +
              "/pages/privacy' onload=\"setTimeout(() => halvernPost({key:'own'}), 300)\">"
              "</iframe>");
    load("/pages/terms");
    EXPECT_EQ(heard(), std::vector<std::string>{"own"});

    // The top frame goes to another origin by itself.
    fault("garble", "/pages/operator", "body", "<script>location.href = '" + other + "/pages/privacy';</script>");
    fault("garble", "/pages/privacy", "body", hostile);
    load("/pages/operator");
    EXPECT_EQ(heard(), std::vector<std::string>{});

    // The given address answers with a redirection to another origin.
    fault("redirect", "/pages/slot", "to", other + "/pages/privacy");
    fault("garble", "/pages/privacy", "body", hostile);
    load("/pages/slot");
    EXPECT_EQ(heard(), std::vector<std::string>{});

    // And the given page's own top frame is heard again.
    fault("garble", "/pages/privacy", "body", "<script>halvernPost({key:'own'});</script>");
    WebViewPlugin::LoadUrl(Base() + "/pages/privacy");
    ASSERT_TRUE(Until([&] { return !recorder->messages.empty(); }));
    EXPECT_EQ(heard(), std::vector<std::string>{"own"});
}

} // namespace
} // namespace hv
