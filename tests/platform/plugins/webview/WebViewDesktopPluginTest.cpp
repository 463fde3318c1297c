// The desktop web view with the real browser: each test is bounded to a few seconds of waiting.
#include "platform/plugins/webview/WebViewDesktopPlugin.h"
#include "base/Base64.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/webview/BrowserProcess.h"
#include "platform/storage/TempFolder.h"
#include "platform/video/SdlImageDecoder.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace hv {
namespace {

constexpr auto kWait = std::chrono::seconds(8);
// The page gets what the margins leave: 320 - 20 - 60 = 240 wide and 240 - 10 - 30 = 200 high.
// Make passes the same numbers as literals, so the two places have to be changed together.
constexpr int kScreenW = 320, kScreenH = 240;
constexpr int kLeft = 20, kTop = 10, kRight = 60, kBottom = 30;

// Encoding the page in Base64 spares the tests from escaping quotes, spaces and "#" in the
// address.
std::string DataPage(const std::string& html) { return "data:text/html;base64," + Base64Encode(html); }

/// Every process still alive (not a zombie) whose command line names `needle`, or whose group is `group`.
std::vector<int> LiveProcesses(const std::string& needle, pid_t group) {
    std::vector<int> found;
    for (auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        // Only the entries of /proc whose names are all digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = ReadProcFile(entry.path() / "stat");
        // The process name stands in parentheses and may itself contain spaces or a ")", so the
        // fields are counted from the last one.
        size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0, pgrp = 0;
        // After the name come the state, the parent and the process group: " S 1 4242" gives 'S',
        // 1 and 4242.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &ppid, &pgrp) != 3 || state == 'Z') continue;
        std::string cmd = ReadProcFile(entry.path() / "cmdline");
        // An empty needle would be found in every command line, and a group of 0 means none was
        // asked for, so each condition counts only when it was given.
        if ((!needle.empty() && cmd.find(needle) != std::string::npos) || (group > 0 && pgrp == group))
            found.push_back(std::stoi(name));
    }
    return found;
}

class WebViewDesktopPluginTest : public testing::Test {
protected:
    // Nothing is loaded here, so a test that never loads a page starts no browser.
    WebViewDesktopPluginTest() { Make("chromium"); }

    // May be called again within a test to change the executable. It replaces the whole bridge, so
    // the call-back, screen size and margins are set anew, while mSeen keeps what came before.
    void Make(const std::string& executable) {
        mBridge = std::make_unique<DesktopBridge>();
        // The last value is the scheme of the app's own addresses: a page that navigates to one
        // sends a message and does not leave.
        AddWebViewPlugin(*mBridge, {executable, mFolder.Path(), "com.halvern.casino"});
        Call("_WebViewPluginSetCallBack", Args({"WebViewPlugin", "WebViewPluginListener"}));
        Call("_WebViewPluginSetScreenSize", Json::Parse("[320, 240]"));
        // The order is left, top, right, bottom.
        Call("_WebViewPluginSetMargins", Json::Parse("[20, 10, 60, 30]"));
    }
    static Json Args(std::initializer_list<std::string> texts) {
        auto array = Json::MakeArray();
        for (auto& t : texts)
            array.PushText(t);
        return array;
    }
    Json Call(const char* method, const Json& args = Json::MakeArray()) {
        return mBridge->Call("WebViewPlugin", method, args);
    }
    // Goes past the bridge to the page object, for what no bridge call is used for here: the
    // browser's process id, its profile folder and whether it runs.
    ChromiumPage& Page() { return mBridge->Find<WebViewDesktopPlugin>("WebViewPlugin")->Page(); }

    /// Polls until a call-back matches, keeping every call-back seen in mSeen.
    Json WaitFor(const std::function<bool(const Json&)>& match) {
        // The time limit counts for one wait, not for the whole test.
        auto deadline = std::chrono::steady_clock::now() + kWait;
        while (std::chrono::steady_clock::now() < deadline) {
            // The plugin is polled before the queue is emptied, so that what the browser has sent
            // by now is seen in this round.
            Call("_WebViewPluginPoll");
            std::vector<BridgeMessage> out;
            mBridge->DrainMessages(out);
            for (auto& m : out) {
                EXPECT_EQ(m.objectName, "WebViewPlugin");
                EXPECT_EQ(m.method, "WebViewPluginListener");
                Json j = Json::Parse(m.text);
                mSeen.push_back(j);
                if (match(j)) return j;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Marks the test as failed but does not end it: the caller gets an empty Json and goes on
        // to its own checks.
        ADD_FAILURE() << "no matching call-back in time";
        return Json();
    }
    Json WaitType(int type) {
        return WaitFor([type](const Json& j) { return j["response_type"].Int() == type; });
    }
    // Waits for something the page itself posted with halvernPost. These call-backs have type 4
    // and carry the posted object in content.jsData.
    Json WaitMessage(const std::string& key) {
        return WaitFor([&](const Json& j) {
            return j["response_type"].Int() == 4 && j["content"]["jsData"]["key"].Text() == key;
        });
    }
    void Load(const std::string& url) { Call("_WebViewPluginLoadUrl", Args({url})); }

    test::TempFolder mFolder;
    // Destroyed before mFolder, so the browser is shut down while the folder it was given still
    // exists.
    std::unique_ptr<DesktopBridge> mBridge;
    std::vector<Json> mSeen;
};

TEST_F(WebViewDesktopPluginTest, ShowsThePageAtTheSizeLeftByTheMarginsAndReportsItsLoad) {
    Load(DataPage("<html><body style='margin:0;background:#e02010'></body></html>"));
    Json finish = WaitType(2);
    EXPECT_EQ(finish["status_code"].Int(), 200);
    EXPECT_EQ(mSeen.front()["status_code"].Int(), 201) << "the ready call-back comes first";
    EXPECT_TRUE(std::any_of(mSeen.begin(), mSeen.end(), [](const Json& j) { return j["response_type"].Int() == 1; }));

    auto deadline = std::chrono::steady_clock::now() + kWait;
    Json frame;
    SdlImageDecoder decoder;
    std::optional<DecodedImage> image;
    // A finished load does not mean that the frame already shows the page, so frames are fetched
    // until the first pixel's green value is below 100: the page has 0x20, or 32, while white has
    // 255. If time runs out, the checks below fail on the last image.
    while (std::chrono::steady_clock::now() < deadline) {
        Call("_WebViewPluginPoll");
        frame = Call("_WebViewPluginGetFrame");
        // A frame whose data does not decode is skipped, and the image from an earlier round is
        // kept.
        auto bytes = Base64Decode(frame["data"].Text());
        if (bytes) image = decoder.Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
        if (image && image->rgba[1] < 100) break; // the page's colour, not the blank page before it
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, kScreenW - kLeft - kRight);
    EXPECT_EQ(image->h, kScreenH - kTop - kBottom);
    // The pixel in the middle, at four bytes each: with 240 by 200 that is row 100, column 120, so
    // (100 * 240 + 120) * 4 = 96480.
    const uint8_t* px = &image->rgba[static_cast<size_t>(image->h / 2 * image->w + image->w / 2) * 4];
    // The tolerance leaves room for small colour shifts on the frame's way through encoding and
    // decoding.
    EXPECT_NEAR(px[0], 0xe0, 24);
    EXPECT_NEAR(px[1], 0x20, 24);
    EXPECT_NEAR(px[2], 0x10, 24);
    EXPECT_FALSE(Call("_WebViewPluginCaptureWebScreenShot").Text().empty());
}

TEST_F(WebViewDesktopPluginTest, PageMessagesArriveByTheBridgeAndByNavigationAndRepliesReachThePage) {
    // The listener is registered before the first post, so the reply cannot come too early. The
    // string posted after it is not an object and must not disturb the messages that follow. The
    // navigation waits 50 ms, to come after the posts.
    Load(DataPage(R"(<html><body><script>
      addEventListener('halvern', (e) => halvernPost({key: 'echo', value: JSON.parse(e.detail).score}));
      halvernPost({key: 'score'});
      halvernPost('not an object');
      setTimeout(() => { location.href = 'COM.HALVERN.CASINO://page?data=eyJrZXkiOiJsb2JieSJ9'; }, 50);
    </script></body></html>)"));
    Json score = WaitMessage("score");
    EXPECT_TRUE(score["content"]["url"].Text().starts_with("data:"));
    Json navigation = WaitType(5);
    // The browser writes the scheme in lower case; the rest comes as the page wrote it.
    EXPECT_EQ(navigation["content"]["url"].Text(), "com.halvern.casino://page?data=eyJrZXkiOiJsb2JieSJ9");

    // The text reaches the page as the detail of a 'halvern' event. The page parses it and posts
    // the score back, which proves the whole round trip.
    Call("_WebViewPluginCallbackJS", Args({R"({"key":"score","score":"1234"})"}));
    Json echo = WaitMessage("echo");
    EXPECT_EQ(echo["content"]["jsData"]["value"].Text(), "1234") << "the page is still there after the navigation";
    // Navigating to the app's scheme must not be reported as a failed load, although the browser
    // cannot open such an address.
    for (auto& j : mSeen)
        EXPECT_NE(j["response_type"].Int(), 3) << j.Dump();
}

TEST_F(WebViewDesktopPluginTest, TakesATapTheWheelTypingAndKeys) {
    // The body is 3000 px high in a view of 200, so that the wheel has something to scroll, and
    // the scroll listener runs once, to post a single message.
    Load(DataPage(R"(<html><body style='margin:0;height:3000px'>
      <input id='f' style='position:absolute;left:0;top:0;width:200px;height:100px'>
      <script>
        addEventListener('scroll', () => halvernPost({key: 'scrolled', y: scrollY}), {once: true});
        const f = document.getElementById('f');
        f.addEventListener('pointerdown', (e) => halvernPost({key: 'tap', x: e.clientX, y: e.clientY}));
        f.addEventListener('keydown', (e) => { if (e.key === 'Enter') halvernPost({key: 'typed', value: f.value}); });
      </script></body></html>)"));
    WaitType(2);
    // Positions are counted from the page's corner and not the screen's: 30, 40 must arrive as 30,
    // 40 in spite of the margins of 20 and 10. The tap also gives the field the focus that the
    // typing below needs.
    Call("_WebViewPluginPointer", Json::Parse(R"(["down", 30, 40])"));
    Call("_WebViewPluginPointer", Json::Parse(R"(["up", 30, 40])"));
    Json tap = WaitMessage("tap");
    EXPECT_EQ(tap["content"]["jsData"]["x"].Int(), 30);
    EXPECT_EQ(tap["content"]["jsData"]["y"].Int(), 40);
    // "abcd" less one Backspace leaves "abc", which the page posts when Return reaches it as
    // 'Enter'. The value is right only if text and keys arrive in the order they were sent.
    Call("_WebViewPluginText", Args({"abcd"}));
    Call("_WebViewPluginKey", Args({"Backspace"}));
    Call("_WebViewPluginKey", Args({"Return"}));
    EXPECT_EQ(WaitMessage("typed")["content"]["jsData"]["value"].Text(), "abc");
    // The pointer is at 50, 50 and the last number is the vertical movement, where a positive
    // value scrolls down and so makes scrollY greater than 0.
    Call("_WebViewPluginWheel", Json::Parse("[50, 50, 0, 120]"));
    EXPECT_GT(WaitMessage("scrolled")["content"]["jsData"]["y"].Int(), 0);
}

TEST_F(WebViewDesktopPluginTest, OnceThePageHasSettledWhatItsInputSetOffHasArrived) {
    auto settled = [&] { return Call("_WebViewPluginSettled")["settled"].Bool(); };
    Call("_WebViewPluginSettle");
    EXPECT_TRUE(settled()) << "without a page there is nothing to wait for";

    // The handlers take their time before they post, so that a reply that did not wait for them would come first.
    Load(DataPage(R"(<html><body style='margin:0'>
      <button id='b' style='position:absolute;left:0;top:0;width:200px;height:100px'>spin</button>
      <script>
        const busy = () => { const end = performance.now() + 150; while (performance.now() < end) {} };
        document.getElementById('b').onclick = () => { busy(); halvernPost({key: 'clicked'}); };
        addEventListener('keydown', (e) => { if (e.key === 'Enter') { busy(); halvernPost({key: 'entered'}); } });
      </script></body></html>)"));
    // The handlers exist only once the page has loaded, so no input may be sent before this.
    WaitType(2);
    struct Case {
        const char* key;
        std::function<void()> input;
    } cases[] = {
        {"clicked",
         [&] {
             Call("_WebViewPluginPointer", Json::Parse(R"(["down", 30, 40])"));
             Call("_WebViewPluginPointer", Json::Parse(R"(["up", 30, 40])"));
         }},
        {"entered", [&] { Call("_WebViewPluginKey", Args({"Return"})); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.input();
        // Has to follow the input, since it asks about what was sent before it.
        Call("_WebViewPluginSettle");
        // Nothing has been polled since the request, so an answer cannot have been taken in yet.
        EXPECT_FALSE(settled()) << "the browser has not answered yet";
        auto deadline = std::chrono::steady_clock::now() + kWait;
        // Only polls and leaves the queue alone, so that the messages stay there for the one drain
        // after the page has settled.
        while (!settled() && std::chrono::steady_clock::now() < deadline)
            Call("_WebViewPluginPoll");
        ASSERT_TRUE(settled());
        // WaitFor would go on waiting for a late message and so hide the very mistake this looks
        // for: the message must already be in the queue at this point.
        std::vector<BridgeMessage> out;
        mBridge->DrainMessages(out);
        // The batch may hold other call-backs too, so it is enough that one of them has the key.
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](const BridgeMessage& m) {
            return Json::Parse(m.text)["content"]["jsData"]["key"].Text() == c.key;
        }));
    }
}

TEST_F(WebViewDesktopPluginTest, FileAddressesAreRefused) {
    Load("file:///etc/hostname");
    Json fail = WaitType(3);
    EXPECT_EQ(fail["status_code"].Int(), 800);
    EXPECT_FALSE(fail["error"].Text().empty());
    EXPECT_FALSE(Page().Running()) << "a refused address starts no browser";

    // The page's own scripts are tried next. The script posts "refused" or "read" depending on how
    // the fetch ends. The frame's onload message is not checked, as it says nothing about whether
    // the file could be read.
    Load(DataPage("<html><body><iframe src='file:///etc/hostname' onload=\"halvernPost({key:'frame'})\"></iframe>"
                  "<script>fetch('file:///etc/hostname').then(() => halvernPost({key:'read'}),"
                  " () => halvernPost({key:'refused'}))</script></body></html>"));
    WaitMessage("refused");
    for (auto& j : mSeen)
        EXPECT_NE(j["content"]["jsData"]["key"].Text(), "read");
}

TEST_F(WebViewDesktopPluginTest, AMissingOrKilledBrowserFailsTheLoadAndTheNextLoadRecovers) {
    // The executable does not exist, and the load must fail with a call-back like any other failed
    // load, not with an exception.
    Make("no-such-browser-here");
    Load(DataPage("<p>one</p>"));
    EXPECT_EQ(WaitType(3)["status_code"].Int(), 800);

    Make("chromium");
    Load(DataPage("<p>two</p>"));
    WaitType(2);
    // Kept so that the last check can tell a newly started browser from the one that was killed.
    pid_t pid = Page().BrowserPid();
    ASSERT_GT(pid, 0);
    // SIGKILL cannot be caught, so the browser gets no chance to say goodbye and the plugin has to
    // notice the loss by itself.
    kill(pid, SIGKILL);
    EXPECT_EQ(WaitType(3)["status_code"].Int(), 800);
    EXPECT_FALSE(Page().Running());

    Load(DataPage("<p>three</p>"));
    WaitType(2);
    EXPECT_NE(Page().BrowserPid(), pid);
}

TEST_F(WebViewDesktopPluginTest, ACrashedPageFailsItsLoadAndTheNextLoadRecovers) {
    Load(DataPage("<p>one</p>"));
    WaitType(2);
    int killed = 0;
    // The browser's process id serves as its group id here, so this finds the browser together
    // with the helpers in its group.
    std::vector<int> ours = LiveProcesses("", Page().BrowserPid());
    // Other browsers on the same machine have renderers too, so only those that are also in our
    // group are killed. The sum counts the kills that succeeded.
    for (int pid : LiveProcesses("--type=renderer", 0))
        if (std::find(ours.begin(), ours.end(), pid) != ours.end()) killed += kill(pid, SIGKILL) == 0;
    ASSERT_GT(killed, 0) << "the page runs in a renderer process of its own";
    Json fail = WaitType(3);
    EXPECT_EQ(fail["status_code"].Int(), 800);
    EXPECT_EQ(fail["error"].Text(), "the page has crashed");
    // A script that posts shows that the new page really runs, which a finished load alone would
    // not.
    Load(DataPage("<script>halvernPost({key:'back'})</script>"));
    WaitMessage("back");
}

TEST_F(WebViewDesktopPluginTest, NoBrowserProcessOutlivesThePlugin) {
    Load(DataPage("<p>alive</p>"));
    WaitType(2);
    // The group and the profile folder are read now, because Page() cannot be reached once the
    // bridge is gone.
    pid_t group = Page().BrowserPid();
    std::string profile = Page().ProfileFolder().string();
    EXPECT_GT(LiveProcesses(profile, group).size(), 1u) << "the browser runs helpers of its own";
    // Destroying the bridge destroys the plugin. There is no wait before the checks, so the
    // browser, its helpers and its profile folder must all be gone when this returns.
    mBridge.reset();
    // Searches by profile as well as by group, so that a helper that has left the group is still
    // found if its command line names the profile.
    EXPECT_TRUE(LiveProcesses(profile, group).empty());
    EXPECT_FALSE(std::filesystem::exists(profile));
}

TEST_F(WebViewDesktopPluginTest, ABlankPageStartsNoBrowser) {
    // The load is still reported as finished, so a caller need not treat the blank page as a
    // special case.
    Load("about:blank");
    WaitType(2);
    EXPECT_FALSE(Page().Running());
}

} // namespace
} // namespace hv
