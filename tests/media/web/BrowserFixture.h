/*
 * Lets tests drive the web view against a running browser and look at the result as events,
 * messages or pixels. SetUp builds the engine, the window, the plugin bridge and the decoder in
 * that order, and Until then ticks the engine while the browser works in its own time. The bridge
 * and the app links are reached through process-wide accessors, so TearDown has to withdraw what
 * SetUp put there.
 */
#pragma once
// A client engine with an offscreen window, the real browser behind the plugin bridge and the picture decoder, for
// the web view's tests. Waits run real frames and are bounded to a few seconds.
#include "base/Base64.h"
#include "engine/Ui.h"
#include "media/web/WebViewAppLinks.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewServices.h"
#include "media/web/WebViewSurface.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/webview/WebViewDesktopPlugin.h"
#include "platform/storage/TempFolder.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "support/EngineFixture.h"

#include <array>
#include <thread>

namespace hv::test {

constexpr Vec2i kWindow{667, 375}; // half the reference size: one unit is half a pixel
constexpr auto kWait = std::chrono::seconds(20);

// Base64 keeps quotes, "#" and "%" in the page from being read as part of the address.
inline std::string DataPage(const std::string& html) { return "data:text/html;base64," + Base64Encode(html); }

/// A listener that keeps what it heard.
class Recorder final : public Component, public IWebViewCallBack {
public:
    std::vector<std::string> events;
    std::vector<Json> messages;
    void WebViewStartLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override {
        events.push_back("start");
    }
    void WebViewFinishLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override {
        events.push_back("finish");
    }
    void WebViewFailLoad(const std::optional<WebViewContent>&, const std::optional<std::string>& e) override {
        events.push_back("fail");
        // Checked inside the callback, so every test that records a failed load also requires an
        // error text.
        EXPECT_TRUE(e && !e->empty());
    }
    void WebViewJSCallback(const std::optional<WebViewContent>& r, const std::optional<std::string>&) override {
        // A call without content is not kept, so `messages` can be shorter than the number of
        // calls.
        if (r) messages.push_back(r->DataFromJS);
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class BrowserTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        mVideo = CreateVideo("web view", kWindow);
        ASSERT_TRUE(mVideo.renderer) << mVideo.error;
        // The engine gets plain pointers to the window and renderer, which mVideo owns, so mVideo
        // has to outlive the engine.
        E().GetUi().SetTargets(mVideo.window.get(), mVideo.renderer.get());
        MakeBridge("chromium");
        WebViewServices::SetDecoder(&mDecoder);
        // mLinks is a reference, so this resets the process-wide links and not a copy.
        mLinks = WebViewAppLinks{};
    }
    void TearDown() override {
        // The web view is shut down while the engine and the bridge still exist; the engine goes
        // next, then the bridge.
        WebViewPlugin::DeInit(true);
        engine.reset();
        mBridge.reset();
        WebViewServices::SetBridge(nullptr);
        WebViewAppLinks::Get() = {};
        test::EngineTest::TearDown();
    }
    // Can be called again within a test to swap in a bridge for another executable; the previous
    // bridge is destroyed by the assignment.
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
        // Asked once more after the deadline, so a condition met by the last tick still counts.
        return done();
    }
    Ref<Object> Screen() {
        Ref<Object> screen = W().Create("Screen");
        screen->Add<Canvas>();
        return screen;
    }
    // Reads back the whole picture and picks one RGBA pixel from it; x and y are window pixels and
    // must lie inside the picture.
    std::array<uint8_t, 4> Pixel(int x, int y) {
        int w = 0, h = 0;
        auto px = mVideo.renderer->ReadPixels(w, h);
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    Ref<WebViewSurface> Surface() { return W().FindRoot(WebViewPlugin::GoName)->GetInChildren<WebViewSurface>(true); }
    // Sends press and release at the same point with no tick between them, so nothing can move
    // under the pointer halfway.
    void Click(Vec2 pixel) {
        InputEvent e;
        e.pos = pixel;
        e.type = InputEvent::Type::PointerDown;
        E().GetUi().HandleEvent(e);
        e.type = InputEvent::Type::PointerUp;
        E().GetUi().HandleEvent(e);
    }

    // Declared before mBridge and therefore destroyed after it, so the folder outlasts the plugin
    // that was given its path.
    test::TempFolder mFolder;
    Video mVideo;
    SdlImageDecoder mDecoder;
    std::unique_ptr<DesktopBridge> mBridge;
    WebViewAppLinks& mLinks = WebViewAppLinks::Get();
};

} // namespace hv::test
