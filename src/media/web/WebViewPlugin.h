#pragma once
// The one web view of the process, as a static facade over the native plugin behind the bridge class
// "WebViewPlugin". Its instance lives on a persistent root object of that name, which is also where the native side
// sends its call-backs (method "WebViewPluginListener", one JSON text).
//
// Contract:
//  - Whoever shows a page makes itself the listener (Init or SetCallBack), sets the margins, loads and shows; the
//    previous listener simply stops hearing. Operations other than Init and DeInit do nothing (and log) before Init.
//  - Settings made before the native side reports ready (201) are kept and sent again when it does.
//  - On desktop the page is drawn by a WebViewSurface inside the margins, on a canvas above every screen, while the
//    view is visible; its frames are polled once a frame.
//  - Logs never carry query values, fragments or page data: see WebLogMask.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/web/IWebViewCallBack.h"

#include <map>

namespace hv {

class Json;
class WebViewSurface;

class WebViewPlugin final : public Component {
public:
    static constexpr const char* GoName = "WebViewPlugin";
    static constexpr const char* ListenerMethod = "WebViewPluginListener";
    static constexpr const char* BLANK_URL = "about:blank";
    static constexpr int kSurfaceSortingOrder = 1000; // above every screen and pop-up
    /// The prefix of the addresses by which pages send messages: the edition's bundle identifier.
    static constexpr const char* kBundleId = "com.halvern.casino";

    static void Describe(Class<WebViewPlugin>& c);

    /// A parsed "path?key=value&..." message; values are unescaped.
    struct WebMediatorMessage {
        std::string path;
        std::map<std::string, std::string> args;
        static WebMediatorMessage Parse(std::string_view raw);
    };

    static void Init(Ref<Component> listener);
    static void SetCallBack(Ref<Component> listener);
    static void SetMargin(int left, int top, int right, int bottom);
    static void Show();
    static void Hide();
    static bool IsVisible();
    static void LoadUrl(const std::string& url);
    static void LoadAboutBlank();
    static void LoadLocalFile(const std::string& path, const std::string& ext, const std::string& queryStr);
    static void SendToJSInterface(const std::string& text);
    static std::optional<std::string> CaptureScreenShot();
    static void SetScrollEnable(bool enable);
    static void RememberCache(bool clear);
    static void DeInit(bool destroyObject);
    static bool IsInitialized();
    static bool IsPluginAvailable() { return true; }
    static void InitModalWebView(Ref<Component> listener, const std::string& url, const std::string& title);
    static void DeInitModalWebView();
    /// The registered instance, or empty.
    static Ref<WebViewPlugin> Instance() { return instance; }

    void WebViewPluginListener(const std::string& text);

    // Instance state, for the screens and tests.
    bool IsPluginInitialized() const;
    const std::optional<std::string>& LastRequestedUrl() const { return lastRequestedUrl; }
    void SetBackgroundColor(std::optional<std::string> color);
    void SetIsCacheEnabled(bool flag);
    void SetVisible(bool visible);
    Ref<Component> Listener() const { return listener; }
    void Margins(int (&out)[4]) const {
        out[0] = leftMargin, out[1] = topMargin, out[2] = rightMargin, out[3] = bottomMargin;
    }

    void OnFrame() override;

private:
    static Ref<WebViewPlugin> Create();
    void NativeSetUp();
    /// Calls the native side when it is ready (and, for `needsHandle`, when it has a handle). False when skipped.
    bool Native(const char* method, const Json& args, bool needsHandle = true, Json* answer = nullptr);
    void SendMargins();
    void SendVisibility();
    void SendUrl();
    void SendLocalFile();
    void OnReady();
    void Dispatch(const WebViewPluginResponse& response);
    void HandleNavigation(const std::optional<WebViewContent>& content);
    IWebViewCallBack* Callback() const;
    void PollFrame();
    void PlaceSurface();

    static Ref<Object> master;
    static Ref<WebViewPlugin> instance;

    bool pluginInit = false;
    std::optional<std::string> backgroundColor;
    bool isClearCache = false;
    bool isScrollEnable = true;
    std::optional<std::string> lastRequestedUrl;
    std::optional<std::string> localFilePath, localFileExt, localFileQueryData;
    bool visibility = false;
    int leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    Ref<Component> listener;
    bool enginePlayerActivity = false; // the native view exists behind the bridge
    Ref<WebViewSurface> mSurface;
    uint64_t mFrameShown = 0;
    Vec2i mScreenSent{0, 0};
    bool mBehindAlert = false; // an alert is up: the page steps behind it so that its buttons can be tapped
};

} // namespace hv
