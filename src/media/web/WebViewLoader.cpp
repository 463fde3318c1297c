/*
 * Drives the shared web view for one scene area. Creation hands this component to AttachWebView
 * and LoadURL starts a coroutine that waits for the plugin, requests the page and shows it; the
 * load call-backs then steer the spinner and the view. `enableWebview` joins these paths: LoadTask
 * sets it, Hide clears it and WebViewFinishLoad obeys it. Margins go out from a task of their own,
 * since the area can only be measured once the frame is laid out.
 */
#include "media/web/WebViewLoader.h"

#include "engine/Log.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"

namespace hv {
namespace {

constexpr const char* kChannel = "webview";

} // namespace

void WebViewLoader::Describe(Class<WebViewLoader>& c) {
    c.Field("_WebViewArea", &WebViewLoader::_WebViewArea);
    c.Field("_LoadingSpinner", &WebViewLoader::_LoadingSpinner);
    c.Method("OnChange", &WebViewLoader::OnChange);
    c.Method("InvokeWebView", &WebViewLoader::InvokeWebView);
    c.Method("Hide", &WebViewLoader::Hide);
}

void WebViewLoader::OnCreated() { OnChange(); }

// OnCreated turns the spinner on through OnChange, but no page has been asked for there, so no
// finish call-back would turn it off.
void WebViewLoader::OnFirstFrame() { SetSpinner(false); }

void WebViewLoader::OnChange() {
    Start(SetUpTask());
    SetSpinner(true);
}

Task WebViewLoader::SetUpTask() {
    AttachWebView(Ref<Component>(this), true);
    Start(MarginTask());
    co_return;
}

Task WebViewLoader::MarginTask() {
    co_await EndOfFrame(); // the area is laid out by then
    LogInfo(kChannel, "[WebViewComponent] SetMarigins");
    int m[4] = {0, 0, 0, 0};
    if (_WebViewArea) ScreenMargins(*_WebViewArea, m);
    WebViewPlugin::SetMargin(m[0], m[1], m[2], m[3]);
    co_return;
}

void WebViewLoader::LoadURL(const std::string& url) { Start(LoadTask(url)); }

// Takes the address by value because the coroutine outlives the string that LoadURL was given.
Task WebViewLoader::LoadTask(std::string url) {
    LogInfo(kChannel, "[WebViewComponent] LoadWebURL INIT : ");
    SetSpinner(true);
    // Plugin operations without an instance only log a warning and drop the request, so the load
    // waits here, a frame at a time.
    while (!WebViewPlugin::Instance())
        co_await NextFrame();
    enableWebview = true;
    WebViewPlugin::LoadUrl(url);
    Start(MarginTask());
    WebViewPlugin::Show();
    LogInfo(kChannel, "[WebViewComponent] LoadWebURL Triggered : {}", WebLogMask::Url(url));
}

void WebViewLoader::Hide() {
    if (!WebViewPlugin::Instance() || !WebViewPlugin::IsVisible()) return;
    // Cleared before the blank page is requested: its own finish call-back would otherwise show
    // the view again.
    enableWebview = false;
    WebViewPlugin::LoadAboutBlank();
    WebViewPlugin::Hide();
}

void WebViewLoader::SetSpinner(bool on) {
    if (_LoadingSpinner) _LoadingSpinner->SetActive(on);
}

void WebViewLoader::WebViewStartLoad(const std::optional<WebViewContent>& result,
                                     const std::optional<std::string>& error) {
    LogWebViewLoad("WebViewStartLoad", result, error);
    SetSpinner(true);
}

void WebViewLoader::WebViewFinishLoad(const std::optional<WebViewContent>& result,
                                      const std::optional<std::string>& error) {
    LogWebViewLoad("WebViewFinishLoad", result, error);
    if (enableWebview)
        WebViewPlugin::Show();
    else
        WebViewPlugin::Hide();
    SetSpinner(false);
}

void WebViewLoader::WebViewFailLoad(const std::optional<WebViewContent>& result,
                                    const std::optional<std::string>& error) {
    LogWebViewLoad("WebViewFailLoad", result, error);
}

void WebViewLoader::WebViewJSCallback(const std::optional<WebViewContent>& result, const std::optional<std::string>&) {
    LogInfo(kChannel, "[WebViewComponent] page message with key '{}'", result ? result->DataFromJS["key"].Text() : "");
}

// False keeps the plugin's root object, which the next instance is then added to.
void WebViewLoader::OnDestroyed() { WebViewPlugin::DeInit(false); }

HV_COMPONENT(WebViewLoader);

} // namespace hv
