/*
 * Keeps a web view fitted to part of the screen and loads a page into it on request. The first
 * frame registers this component for the plugin's events, and each late frame compares the screen
 * size with the stored one and lays the view out again after a change. A reload starts a task that
 * waits for the plugin to be ready before it loads; the view is shown when the finish event
 * arrives.
 */
#include "devtools/screens/TestWebViewOrientation.h"
#include "app/config/Constants.h"
#include "app/core/GorvikUtils.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"

namespace hv {

HV_COMPONENT(TestWebViewOrientation);

using Self = TestWebViewOrientation;

namespace {
constexpr const char* kTag = "TestWebViewOrientation";

// A missing result and a result without an address both become an empty string, so the log line
// can be built in either case.
std::string UrlOf(const std::optional<WebViewContent>& result) {
    return result && result->URL ? *result->URL : std::string();
}

void LogLoad(const char* what, const std::optional<WebViewContent>& result, const std::optional<std::string>& error) {
    GorvikUtils::Log(std::string(kTag) + " " + what + " || result.URL :" + UrlOf(result) +
                     " || Error : " + error.value_or(""));
}
} // namespace

// The names given here are the ones asset files can use: a field that is not listed, such as
// isLoadURLCalled, cannot be set from XML.
void Self::Describe(Class<Self>& c) {
    c.Field("_BGSprite2D", &Self::_BGSprite2D);
    c.Field("mLeft", &Self::mLeft);
    c.Field("mRight", &Self::mRight);
    c.Field("mTop", &Self::mTop);
    c.Field("mBottom", &Self::mBottom);
    c.Field("URL", &Self::URL);
    c.Field("isTriggerWebViewOnStart", &Self::isTriggerWebViewOnStart);
    c.Method("OnClickPortrait", &Self::OnClickPortrait);
    c.Method("OnClickLandscape", &Self::OnClickLandscape);
    c.Method("OnClickReload", &Self::OnClickReload);
}

void Self::OnFirstFrame() {
    WebViewPlugin::SetCallBack(Ref<Component>(this));
    if (isTriggerWebViewOnStart) InitWebView();
}

void Self::OnLateFrame() {
    // The area's size changes when the screen turns or the window is resized: the view follows it.
    if (!_BGSprite2D) return;
    const Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    // mScreen starts at -1, -1, which no real screen matches, so the first late frame with an area
    // counts as a change.
    if (screen == mScreen) return;
    mScreen = screen;
    InitWebView();
}

void Self::OnDestroyed() { WebViewPlugin::DeInit(false); }

// May be called repeatedly: the plugin is started just when it is not yet initialized, while
// scrolling and margins are set again on every call.
void Self::InitWebView() {
    GorvikUtils::Log("[TestWebViewOrientation] InitWebView");
    if (!WebViewPlugin::IsInitialized()) WebViewPlugin::Init(Ref<Component>(this));
    WebViewPlugin::SetScrollEnable(false);
    SetMargins();
}

void Self::Margins(int (&out)[4]) const {
    if (_BGSprite2D) {
        ScreenMargins(*_BGSprite2D, out);
        return;
    }
    // With the default fields this gives 100, 120, 100, 20: left, top, right, bottom, the order
    // SetMargin is called with.
    out[0] = mLeft, out[1] = mTop, out[2] = mRight, out[3] = mBottom;
}

void Self::SetMargins() {
    int m[4];
    Margins(m);
    const Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    // The text names right before top, hence the indices 0, 2, 1, 3.
    GorvikUtils::Log("Left : " + std::to_string(m[0]) + "|| Right : " + std::to_string(m[2]) +
                     " || Top : " + std::to_string(m[1]) + " || mBottom : " + std::to_string(m[3]));
    GorvikUtils::Log("ViewPort : width: " + std::to_string(screen.x) + " || Height : " + std::to_string(screen.y));
    WebViewPlugin::SetMargin(m[0], m[1], m[2], m[3]);
}

void Self::OnClickPortrait() {
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    // Applies the margins at once; if the screen size changes in a later frame, OnLateFrame sets
    // them again when there is an area.
    SetMargins();
}

void Self::OnClickLandscape() {
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
    SetMargins();
}

void Self::OnClickReload() {
    // Without an address of its own the scene shows the edition's terms page.
    const std::string url = URL.empty() ? Constants::TERMS_OF_SERVICES() : URL;
    GorvikUtils::Log("[TestWebViewOrientation] LoadWebURL INIT : " + url);
    if (!WebViewPlugin::IsInitialized()) WebViewPlugin::Init(Ref<Component>(this));
    Start(LoadWhenReady(url));
}

// The address is taken by value because the task can outlive the click handler whose local string
// it came from.
Task Self::LoadWhenReady(std::string url) {
    while (!WebViewPlugin::IsInitialized())
        co_await NextFrame();
    // Registered again right before the load, so the events come here even if another component
    // took the callback during the wait.
    WebViewPlugin::SetCallBack(Ref<Component>(this));
    isLoadURLCalled = true;
    WebViewPlugin::LoadUrl(url);
}

void Self::WebViewStartLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) {
    LogLoad("WebViewStartLoad", result, error);
}

void Self::WebViewFinishLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) {
    LogLoad("WebViewFinishLoad", result, error);
    // A failed load does not reach this call, so it leaves the view's visibility as it was.
    WebViewPlugin::Show();
}

void Self::WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) {
    LogLoad("WebViewFailLoad", result, error);
}

void Self::WebViewJSCallback(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) {
    const std::string data = result && result->DataFromJS.IsPresent() ? result->DataFromJS.Dump() : "Data not found.";
    GorvikUtils::Log(std::string(kTag) + " [WebViewJSCallback] WebViewContent = " + data +
                     " : error = " + error.value_or(""));
}

} // namespace hv
