// The web view in the client with the real browser: drawn inside its margins, taking input, carrying page
// messages both ways, failing and recovering, and leaving no browser behind. Waits are bounded to a few seconds.
#include "base/Base64.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewServices.h"
#include "media/web/WebViewSurface.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/webview/WebViewDesktopPlugin.h"
#include "platform/storage/TempFolder.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "support/EngineFixture.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace hv {
namespace {

constexpr Vec2i kWindow{667, 375}; // half the reference size: one unit is half a pixel
constexpr auto kWait = std::chrono::seconds(8);

std::string DataPage(const std::string& html) { return "data:text/html;base64," + Base64Encode(html); }

/// A listener that keeps what it heard.
class Recorder final : public Component, public IWebViewCallBack {
public:
    std::vector<std::string> events;
    std::vector<Json> messages;
    void WebViewStartLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override { events.push_back("start"); }
    void WebViewFinishLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override { events.push_back("finish"); }
    void WebViewFailLoad(const std::optional<WebViewContent>&, const std::optional<std::string>& e) override {
        events.push_back("fail");
        EXPECT_TRUE(e && !e->empty());
    }
    void WebViewJSCallback(const std::optional<WebViewContent>& r, const std::optional<std::string>&) override {
        if (r) messages.push_back(r->DataFromJS);
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class WebViewBrowserTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        mVideo = CreateVideo("web view", kWindow);
        ASSERT_TRUE(mVideo.renderer) << mVideo.error;
        E().GetUi().SetTargets(mVideo.window.get(), mVideo.renderer.get());
        MakeBridge("chromium");
        WebViewServices::SetDecoder(&mDecoder);
        mLinks = WebViewAppLinks{};
    }
    void TearDown() override {
        WebViewPlugin::DeInit(true);
        engine.reset();
        mBridge.reset();
        WebViewServices::SetBridge(nullptr);
        WebViewAppLinks::Get() = {};
        test::EngineTest::TearDown();
    }
    void MakeBridge(const std::string& executable) {
        mBridge = std::make_unique<DesktopBridge>();
        AddWebViewPlugin(*mBridge, {executable, mFolder.Path(), WebViewPlugin::kBundleId});
        WebViewServices::SetBridge(mBridge.get());
    }
    ChromiumPage& Page() { return mBridge->Find<WebViewDesktopPlugin>("WebViewPlugin")->Page(); }
    /// Frames, with real time passing, until `done` or the time runs out.
    bool Until(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + kWait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            E().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    }
    Ref<Object> Screen() {
        Ref<Object> screen = W().Create("Screen");
        screen->Add<Canvas>();
        return screen;
    }
    std::array<uint8_t, 4> Pixel(int x, int y) {
        int w = 0, h = 0;
        auto px = mVideo.renderer->ReadPixels(w, h);
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    Ref<WebViewSurface> Surface() { return W().FindRoot(WebViewPlugin::GoName)->GetInChildren<WebViewSurface>(true); }
    void Click(Vec2 pixel) {
        InputEvent e;
        e.pos = pixel;
        e.type = InputEvent::Type::PointerDown;
        E().GetUi().HandleEvent(e);
        e.type = InputEvent::Type::PointerUp;
        E().GetUi().HandleEvent(e);
    }

    test::TempFolder mFolder;
    Video mVideo;
    SdlImageDecoder mDecoder;
    std::unique_ptr<DesktopBridge> mBridge;
    WebViewAppLinks& mLinks = WebViewAppLinks::Get();
};

TEST_F(WebViewBrowserTest, ThePageShowsInsideItsAreaAndTakesATapAndTyping) {
    Ref<Object> screen = Screen();
    Ref<Object> area = W().Create("Area", screen);
    area->SetMargins(200, 100, 400, 150); // units: left, bottom, right, top; half of each in pixels
    auto web = screen->Add<WebViewComponent>();
    web->_webViewArea = area;
    std::vector<std::string> balances;
    mLinks.broadcastChipBalance = [&](const std::string& b) { balances.push_back(b); };
    web->LoadURL(DataPage(R"(<html><body style='margin:0;background:#1f8f3f'>
        <input id='f' style='width:100%;height:100%;border:0;background:transparent'>
        <script>f.addEventListener('keydown', (e) => { if (e.key === 'Enter') halvernPost({key:'set_score', score:f.value}); });</script>
        </body></html>)"), "", "", "");

    // Margins in pixels: left 100, top 75, right 200, bottom 50.
    ASSERT_TRUE(Until([&] {
        auto s = Surface();
        return s && s->FrameWidth() == kWindow.x - 300 && s->FrameHeight() > 0 && Pixel(250, 150)[1] > 120;
    }));
    EXPECT_EQ(Surface()->FrameHeight(), kWindow.y - 125);
    auto inside = Pixel(250, 150);
    EXPECT_NEAR(inside[0], 0x1f, 24);
    EXPECT_NEAR(inside[1], 0x8f, 24);
    EXPECT_NEAR(inside[2], 0x3f, 24);
    EXPECT_LT(Pixel(50, 150)[1], 60) << "nothing is drawn left of the area";
    EXPECT_LT(Pixel(250, 40)[1], 60) << "nor above it";
    EXPECT_LT(Pixel(600, 150)[1], 60) << "nor right of it";

    Click({250, 150});
    InputEvent text;
    text.type = InputEvent::Type::Text;
    text.text = "2500";
    E().GetUi().HandleEvent(text);
    InputEvent enter;
    enter.type = InputEvent::Type::KeyDown;
    enter.key = "Return";
    E().GetUi().HandleEvent(enter);
    ASSERT_TRUE(Until([&] { return !balances.empty(); }));
    EXPECT_EQ(balances.front(), "2500");
}

TEST_F(WebViewBrowserTest, PageMessagesArriveByBridgeAndNavigationAndTheReplyReachesThePage) {
    Ref<Object> screen = Screen();
    auto web = screen->Add<WebViewComponent>();
    std::vector<std::string> balances;
    std::vector<std::optional<bool>> stops;
    mLinks.broadcastChipBalance = [&](const std::string& b) { balances.push_back(b); };
    mLinks.broadcastSpinStop = [&](std::optional<bool> s) { stops.push_back(s); };
    mLinks.storedChipBalance = [] { return *Decimal::Parse("1234"); };
    std::string stop = Base64Encode(R"({"key":"spin_stop"})");
    web->LoadURL(DataPage(R"(<html><body><script>
        addEventListener('halvern', (e) => {
          const m = JSON.parse(e.detail);
          halvernPost({key: 'set_score', score: m.key + ':' + m.score});
          setTimeout(() => { location.href = 'com.halvern.casino://message?data=)" + stop + R"('; }, 30);
        });
        halvernPost({key: 'score'});
        </script></body></html>)"), "", "", "");
    ASSERT_TRUE(Until([&] { return !stops.empty(); }));
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances[0], "score:1234");
    EXPECT_EQ(stops[0], std::optional<bool>(true));
}

TEST_F(WebViewBrowserTest, AMissingOrKilledBrowserFailsTheLoadAndTheNextLoadRecovers) {
    MakeBridge("no-such-browser-here");
    Ref<Object> holder = W().Create("Holder");
    auto recorder = holder->Add<Recorder>();
    WebViewPlugin::Init(Ref<Component>(recorder.Get()));
    WebViewPlugin::LoadUrl(DataPage("<p>one</p>"));
    ASSERT_TRUE(Until([&] { return recorder->Count("fail") == 1; }));

    WebViewPlugin::DeInit(true);
    Frames(1);
    MakeBridge("chromium");
    WebViewPlugin::Init(Ref<Component>(recorder.Get()));
    WebViewPlugin::LoadUrl(DataPage("<p>two</p>"));
    ASSERT_TRUE(Until([&] { return recorder->Count("finish") == 1; }));
    kill(Page().BrowserPid(), SIGKILL);
    ASSERT_TRUE(Until([&] { return recorder->Count("fail") == 2; }));
    WebViewPlugin::LoadUrl(DataPage("<script>halvernPost({key:'back'})</script>"));
    ASSERT_TRUE(Until([&] { return !recorder->messages.empty(); }));
    EXPECT_EQ(recorder->messages[0]["key"].Text(), "back");
}

TEST_F(WebViewBrowserTest, NoBrowserProcessOutlivesTheClient) {
    WebViewPlugin::Init(nullptr);
    WebViewPlugin::LoadUrl(DataPage("<p>alive</p>"));
    ASSERT_TRUE(Until([&] { return Page().Frame().sequence > 0; }));
    pid_t browser = Page().BrowserPid();
    std::string profile = Page().ProfileFolder().string();
    engine.reset();
    mBridge.reset();
    for (auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream cmd(entry.path() / "cmdline");
        std::string line((std::istreambuf_iterator<char>(cmd)), {});
        std::ifstream statFile(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), {});
        bool zombie = stat.find(") Z ") != std::string::npos;
        EXPECT_TRUE(zombie || line.find(profile) == std::string::npos) << entry.path() << " still runs";
    }
    EXPECT_NE(kill(browser, 0), 0);
    engine = std::make_unique<Engine>(test::AssetRoot()); // for the fixture's tear-down
}

} // namespace
} // namespace hv
