#pragma once
// The web view on desktop, behind the class name "WebViewPlugin": one ChromiumPage, drawn by the client from the
// frames it polls, with the phone plugin's method names and call-back JSON.
//
// Methods take their arguments as a JSON array in the phone plugin's order:
//   Instance                                 -> {"available": true}
//   _WebViewPluginSetCallBack [object, method] -> later reports go there; a ready call-back (201) follows
//   _WebViewPluginLoadUrl [url]   _WebViewPluginSetMargins [l, t, r, b]   _WebViewPluginSetVisibility [bool]
//   _WebViewPluginSetBackgroundColor [colour]   _WebViewPluginClearCache [bool]   _WebViewPluginCallbackJS [text]
//   _WebViewPluginPollMessage -> ""   _WebViewPluginCaptureWebScreenShot -> path of the last frame's file, or ""
//   _WebViewPluginDeInit      -> ends the browser
// and, for drawing and input on desktop:
//   _WebViewPluginSetScreenSize [w, h]  the window in pixels; the view is the window less the margins
//   _WebViewPluginPoll        -> {"frame": sequence, "running": bool}; reads the browser and queues call-backs
//   _WebViewPluginGetFrame    -> {"frame", "format", "width", "height", "data" (Base64)}
//   _WebViewPluginPointer [kind "down"|"up"|"move", x, y]   _WebViewPluginWheel [x, y, dx, dy]   (view pixels)
//   _WebViewPluginKey [name]   _WebViewPluginText [text]
//
// Call-backs are {"status_code", "response_type", "content": {"url", "jsData"}, "error"}: 200 with 1 (load started),
// 2 (finished), 4 (a page message by the bridge, jsData its object) or 5 (a navigation to the app's own address,
// content.url that address); 800 with 3 for a failed load.
#include "platform/plugins/DesktopPlugin.h"
#include "platform/plugins/webview/ChromiumPage.h"

namespace hv {

class DesktopBridge;

class WebViewDesktopPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "WebViewPlugin";
    enum StatusCode { kSuccess = 200, kInitialized = 201, kFailed = 800 };
    enum ResponseType { kStartLoad = 1, kFinishLoad = 2, kFailLoad = 3, kJsCallback = 4, kShouldStart = 5 };

    WebViewDesktopPlugin(BridgeQueue& queue, const ChromiumPage::Settings& settings);

    ChromiumPage& Page() { return mPage; }
    bool Visible() const { return mVisible; }

private:
    Json SetCallBack(const Json& args);
    Json Poll();
    Json GetFrame() const;
    Json Pointer(const Json& args);
    Json CaptureScreenShot() const;
    void ApplyViewSize();
    void Report(const PageEvent& event);
    void Post(const Json& payload);

    ChromiumPage mPage;
    std::filesystem::path mDataFolder;
    Target mTarget;
    int mMargins[4] = {0, 0, 0, 0}; // left, top, right, bottom
    int mScreenW = 0, mScreenH = 0;
    bool mVisible = false;
};

/// Adds the web view to a desktop bridge.
void AddWebViewPlugin(DesktopBridge& bridge, const ChromiumPage::Settings& settings);

} // namespace hv
