// The web view in the client with the real browser: drawn inside its margins, taking input, carrying page
// messages both ways, failing and recovering, and leaving no browser behind. Waits are bounded to a few seconds.
#include "engine/widgets/Image.h"
#include "media/web/BrowserFixture.h"
#include "media/web/WebViewComponent.h"
#include "platform/plugins/webview/BrowserProcess.h"

#include <csignal>
#include <thread>

namespace hv {
namespace {

using namespace test;

using WebViewBrowserTest = test::BrowserTest;

// The text goes all the way round: it is typed in the client, lands in the page's input field, and
// comes back as a set_score message that ends in broadcastChipBalance.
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
        </body></html>)"),
                 "", "", "");

    // Margins in pixels: left 100, top 75, right 200, bottom 50.
    ASSERT_TRUE(Until([&] {
        // The width leaves out 100 pixels on the left and 200 on the right. The colour is waited
        // for as well as the size, so that a frame without the page's background does not end the
        // wait. The background's green is 0x8f, 143, and its red 0x1f, 31, so the page passes both
        // limits.
        auto s = Surface();
        return s && s->FrameWidth() == kWindow.x - 300 && s->FrameHeight() > 0 && Pixel(250, 150)[1] > 120 &&
               Pixel(250, 150)[0] < 80;
    }));
    // The height leaves out 75 pixels at the top and 50 at the bottom.
    EXPECT_EQ(Surface()->FrameHeight(), kWindow.y - 125);
    auto inside = Pixel(250, 150);
    // The tolerance of 24 leaves room for small colour differences in drawing; red may lie from 7
    // to 55.
    EXPECT_NEAR(inside[0], 0x1f, 24);
    EXPECT_NEAR(inside[1], 0x8f, 24);
    EXPECT_NEAR(inside[2], 0x3f, 24);
    EXPECT_LT(Pixel(50, 150)[1], 60) << "nothing is drawn left of the area";
    EXPECT_LT(Pixel(250, 40)[1], 60) << "nor above it";
    EXPECT_LT(Pixel(600, 150)[1], 60) << "nor right of it";

    // The tap gives the input the focus. The input fills the whole page, so a tap anywhere inside
    // the area will do; without it the typed text would have no field to go to.
    Click({250, 150});
    InputEvent text;
    text.type = InputEvent::Type::Text;
    text.text = "2500";
    E().GetUi().HandleEvent(text);
    // The characters come as a Text event and Return as a KeyDown. The page posts only on the
    // Enter key, so the text must be sent first or the score would be empty.
    InputEvent enter;
    enter.type = InputEvent::Type::KeyDown;
    enter.key = "Return";
    E().GetUi().HandleEvent(enter);
    ASSERT_TRUE(Until([&] { return !balances.empty(); }));
    EXPECT_EQ(balances.front(), "2500");
}

TEST_F(WebViewBrowserTest, TheWheelOverThePageScrollsIt) {
    Ref<Object> screen = Screen();
    Ref<Object> area = W().Create("Area", screen);
    area->SetMargins(200, 100, 400, 150);
    auto web = screen->Add<WebViewComponent>();
    web->_webViewArea = area;
    std::vector<std::string> balances;
    mLinks.broadcastChipBalance = [&](const std::string& b) { balances.push_back(b); };
    // A page far taller than its area reports how far it has scrolled.
    web->LoadURL(DataPage(R"(<html><body style='margin:0;height:5000px;background:#203060'><script>
        addEventListener('scroll', () => { if (scrollY > 0) halvernPost({key:'set_score', score:String(scrollY)}); });
        halvernPost({key:'set_score', score:'0'});
        </script></body></html>)"),
                 "", "", "");
    // The page posts "0" as soon as its script runs, so the first balance only says that the page
    // is alive. Scrolling is proved by a second one.
    ASSERT_TRUE(Until([&] { return !balances.empty() && Surface() && Surface()->FrameHeight() > 0; }));
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.pos = {250, 150}; // inside the page's area
    wheel.wheel = {0, -3};  // towards the player: down the page
    // A wheel that reaches the browser before its first layout scrolls nothing, so the wheel is turned
    // again every half second until the page says it moved.
    auto lastTurn = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    ASSERT_TRUE(Until([&] {
        if (balances.size() > 1) return true;
        // lastTurn starts a full second in the past, more than the 500 ms asked for here, so the
        // first pass turns the wheel at once.
        if (std::chrono::steady_clock::now() - lastTurn >= std::chrono::milliseconds(500)) {
            E().GetUi().HandleEvent(wheel);
            lastTurn = std::chrono::steady_clock::now();
        }
        return false;
    }));
    // A scroll position may have a fraction; stoi stops at the point, so "120.5" would count as
    // 120.
    EXPECT_GT(std::stoi(balances.back()), 0);
}

TEST_F(WebViewBrowserTest, ThePageHidesBehindAPopUpAndComesBackWhenTheLastOneCloses) {
    Ref<Object> screen = Screen();
    Ref<Object> area = W().Create("Area", screen);
    area->SetMargins(200, 100, 400, 150);
    auto web = screen->Add<WebViewComponent>();
    web->_webViewArea = area;
    // The pop-up in this test is a plain object that tells nobody about itself. The test therefore
    // plays its part by hand: it sets this flag, which hasOpenPopup reads at each call, and calls
    // OnPopupInit and OnAllPopupClosed itself.
    bool popupOpen = false;
    mLinks.hasOpenPopup = [&] { return popupOpen; };
    web->LoadURL(DataPage("<html><body style='margin:0;background:#1f8f3f'></body></html>"), "", "", "");
    auto green = [&] { return Pixel(250, 150)[1] > 120 && Pixel(250, 150)[0] < 80; };
    ASSERT_TRUE(Until([&] { return Surface() && Surface()->FrameWidth() > 0 && green(); }));

    // A red pop-up over the whole screen, on a canvas below the page's.
    Ref<Object> popup = W().Create("Popup");
    // Since this canvas lies below the page's, red can show at the tested pixel only if the page
    // is really taken away and not just covered.
    popup->Add<Canvas>()->sortingOrder = 500;
    popup->Add<Image>()->SetColor(Color{1, 0, 0, 1});
    popupOpen = true;
    web->OnPopupInit();
    ASSERT_TRUE(Until([&] { return Pixel(250, 150)[0] > 200 && Pixel(250, 150)[1] < 60; }))
        << "the pop-up shows where the page was";
    Vec2i pixel{250, 150};
    // Drawing and input are checked apart: a page that is no longer drawn could still swallow the
    // taps meant for the pop-up.
    Ref<Object> hit = E().GetUi().HitTest({static_cast<float>(pixel.x), static_cast<float>(pixel.y)});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit, popup) << "and takes the taps there";
    // A load that finishes while the pop-up is open leaves the page hidden.
    web->WebViewFinishLoad(WebViewContent{std::string("about:blank"), Json()}, std::nullopt);
    // The frames give a late change of visibility the time to show itself before the check.
    Frames(2);
    EXPECT_FALSE(WebViewPlugin::IsVisible());

    DestroyNow(popup);
    // The flag goes down before the call, so that a component asking hasOpenPopup from inside it
    // hears that none is left.
    popupOpen = false;
    web->OnAllPopupClosed();
    ASSERT_TRUE(Until(green)) << "the page is back when the last pop-up has closed";
}

TEST_F(WebViewBrowserTest, AnAlertOverThePageIsDrawnAndTappedAndThePageReturnsWhenItCloses) {
    Ref<Object> screen = Screen();
    Ref<Object> area = W().Create("Area", screen);
    area->SetMargins(200, 100, 400, 150);
    auto web = screen->Add<WebViewComponent>();
    web->_webViewArea = area;
    // Unlike a pop-up, an alert is not announced to the component by any call here. Only the
    // answer of alertShowing changes, so the page has to notice it while frames run, both when the
    // alert comes and when it goes.
    bool alertUp = false;
    mLinks.alertShowing = [&] { return alertUp; };
    web->LoadURL(DataPage("<html><body style='margin:0;background:#1f8f3f'></body></html>"), "", "", "");
    auto green = [&] { return Pixel(250, 150)[1] > 120 && Pixel(250, 150)[0] < 80; };
    ASSERT_TRUE(Until([&] { return Surface() && Surface()->FrameWidth() > 0 && green(); }));

    // An alert's canvas is far below the page's, as the exit question is when Escape is pressed on a web screen.
    Ref<Object> alert = W().Create("Alert");
    alert->Add<Canvas>()->sortingOrder = 40;
    alert->Add<Image>()->SetColor(Color{1, 0, 0, 1});
    alertUp = true;
    ASSERT_TRUE(Until([&] { return Pixel(250, 150)[0] > 200 && Pixel(250, 150)[1] < 60; })) << "the alert shows";
    EXPECT_EQ(E().GetUi().HitTest({250, 150}), alert) << "and takes the taps";

    // The alert is destroyed before the flag falls, so no red is left that could be taken for the
    // page's state.
    DestroyNow(alert);
    alertUp = false;
    ASSERT_TRUE(Until(green)) << "the page is back once the alert has gone";
}

// One page drives the whole exchange. It posts score, the client answers with a halvern event, the
// page sends the answered amount back as set_score, and 30 ms later it goes to the app's address
// with a Base64 spin_stop in the data parameter.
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
          halvernPost({key: 'set_score', score: m.key === 'score' ? m.score : '0'});
          setTimeout(() => { location.href = 'com.halvern.casino://message?data=)" +
                          stop + R"('; }, 30);
        });
        halvernPost({key: 'score'});
        </script></body></html>)"),
                 "", "", "");
    // The stop is the last step of the exchange, so waiting for it covers the steps before it.
    ASSERT_TRUE(Until([&] { return !stops.empty(); }));
    // Just one balance is expected: no wager was made, so the stop has nothing to give back.
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances[0], "1234");
    // A stop sent by the page carries true; the stop that goes with a reload carries no value.
    EXPECT_EQ(stops[0], std::optional<bool>(true));
}

TEST_F(WebViewBrowserTest, AMissingOrKilledBrowserFailsTheLoadAndTheNextLoadRecovers) {
    MakeBridge("no-such-browser-here");
    Ref<Object> holder = W().Create("Holder");
    auto recorder = holder->Add<Recorder>();
    WebViewPlugin::Init(Ref<Component>(recorder.Get()));
    WebViewPlugin::LoadUrl(DataPage("<p>one</p>"));
    // Count gives a running total over the whole test, so the failure after the kill further down
    // is the second one.
    ASSERT_TRUE(Until([&] { return recorder->Count("fail") == 1; }));

    // The plugin that used the old bridge is let go, and a frame runs, before that bridge is
    // replaced.
    WebViewPlugin::DeInit(true);
    Frames(1);
    MakeBridge("chromium");
    WebViewPlugin::Init(Ref<Component>(recorder.Get()));
    WebViewPlugin::LoadUrl(DataPage("<p>two</p>"));
    ASSERT_TRUE(Until([&] { return recorder->Count("finish") == 1; }));
    kill(Page().BrowserPid(), SIGKILL);
    ASSERT_TRUE(Until([&] { return recorder->Count("fail") == 2; }));
    // There is no new Init or bridge after the kill: the next load alone has to bring a browser
    // back, and the page's message proves that its script ran there.
    WebViewPlugin::LoadUrl(DataPage("<script>halvernPost({key:'back'})</script>"));
    ASSERT_TRUE(Until([&] { return !recorder->messages.empty(); }));
    EXPECT_EQ(recorder->messages[0]["key"].Text(), "back");
}

TEST_F(WebViewBrowserTest, NoBrowserProcessOutlivesTheClient) {
    WebViewPlugin::Init(nullptr);
    WebViewPlugin::LoadUrl(DataPage("<p>alive</p>"));
    // A frame with a sequence above zero means the browser is up and has drawn, so there is a real
    // process to end.
    ASSERT_TRUE(Until([&] { return Page().Frame().sequence > 0; }));
    // Both values are read now because the page belongs to the bridge, which is gone after the
    // resets.
    pid_t browser = Page().BrowserPid();
    std::string profile = Page().ProfileFolder().string();
    engine.reset();
    mBridge.reset();
    for (auto& entry : std::filesystem::directory_iterator("/proc")) {
        // In /proc the entries with purely numeric names are the processes; the others are
        // skipped.
        if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos) continue;
        std::string line = ReadProcFile(entry.path() / "cmdline");
        std::string stat = ReadProcFile(entry.path() / "stat");
        // In stat the state follows the name in brackets, so a zombie reads as ") Z ". It has
        // already ended and only waits to be collected, so it does not count as running.
        bool zombie = stat.find(") Z ") != std::string::npos;
        // The browser's helper processes have pids the test does not know; the profile folder on
        // the command line is what ties a process to this client.
        EXPECT_TRUE(zombie || line.find(profile) == std::string::npos) << entry.path() << " still runs";
    }
    // Signal 0 sends nothing and only asks whether the pid exists. A zombie would still answer 0,
    // so this also demands that the browser itself has been collected.
    EXPECT_NE(kill(browser, 0), 0);
    engine = std::make_unique<Engine>(test::AssetRoot()); // for the fixture's tear-down
}

} // namespace
} // namespace hv
