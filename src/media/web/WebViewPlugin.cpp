/*
 * Runs a single native web view behind static operations, which store a request in the current
 * instance and pass it over the plugin bridge. When the native side reports INITIALIZED, the
 * stored state is sent again. Messages come back by object and method name into
 * WebViewPluginListener, are parsed, and reach the listener through IWebViewCallBack. On each
 * frame the current instance also polls for a new page picture and draws it on a surface kept
 * inside the margins. DeInit ends the instance but can leave its root object for the next one.
 */
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewAppLinks.h"

#include "base/Base64.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/platform/Bridge.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewServices.h"
#include "media/web/WebViewSurface.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace hv {
namespace {

constexpr const char* kChannel = "webview";
constexpr const char* kNotInitialised = "/!\\ Error : Webview component not initialized.";
constexpr const char* kPluginNotInitialised = "/!\\ Error : Webview plugin not initialized.";
constexpr const char* kActivityMissing = "/!\\ Error : Webview native view missing.";
constexpr const char* kEmptyUrl = "/!\\ Error : Empty URL.";

Json Array() { return Json::MakeArray(); }
// The fold pushes the values in argument order, which matters because native arguments such as the
// four margins are told apart by position alone.
template <class... T> Json Array(T... values) {
    Json a = Json::MakeArray();
    (a.Push(std::move(values)), ...);
    return a;
}

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which non-ASCII bytes can be.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The value of `key` in the address's query, verbatim (no percent-decoding), or empty.
std::string QueryValue(std::string_view url, std::string_view key) {
    size_t q = url.find('?');
    if (q == std::string_view::npos) return {};
    std::string_view rest = url.substr(q + 1);
    // Cuts off the fragment. Without a '#', find gives npos and substr keeps the whole query.
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        // Only the first '=' splits the pair, so `data=QUI=` gives the value `QUI=` with its
        // Base64 padding intact.
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == key && eq != std::string_view::npos) return std::string(pair.substr(eq + 1));
        // Needed to end the loop: npos + 1 wraps to 0, so the last pair would be read again
        // forever.
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return {};
}

// Decodes a query value: `A%20b+c` becomes `A b c`. A '%' without two hex digits after it is
// copied as it stands, so `100%` and `%4` come through unchanged.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        bool escape = text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                      std::isxdigit(static_cast<unsigned char>(text[i + 2]));
        if (!escape) {
            out += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // Both characters were checked as hex digits above, so std::stoi cannot throw here.
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        // Skips the two digits; the loop's own increment passes the '%'.
        i += 2;
    }
    return out;
}

} // namespace

// The root object, which may outlive the instance: DeInit(false) leaves it here for Create to use
// again.
Ref<Object> WebViewPlugin::master;
// The current component. Call-backs and frame work compare themselves with it, so one that has
// been let go stops acting at once.
Ref<WebViewPlugin> WebViewPlugin::instance;

void WebViewPlugin::Describe(Class<WebViewPlugin>& c) {
    c.Method(ListenerMethod, &WebViewPlugin::WebViewPluginListener);
}

// ---- static operations ------------------------------------------------------------------------------------

bool WebViewPlugin::IsInitialized() {
    if (instance) return true;
    LogWarning(kChannel, "{}", kNotInitialised);
    return false;
}

// A second Init does not set up the native side again; it only replaces the listener, so the
// latest caller receives the call-backs.
void WebViewPlugin::Init(Ref<Component> newListener) {
    if (!instance) {
        instance = Create();
        instance->NativeSetUp();
    }
    instance->listener = newListener;
}

Ref<WebViewPlugin> WebViewPlugin::Create() {
    LogInfo(kChannel, "/i\\ Info : Webview GO Created.");
    // A root kept by an earlier DeInit(false) is used again, so call-backs by name reach the one instance.
    Ref<Object> object = master ? master : Engine::Get().GetWorld().Create(GoName);
    object->MakePersistent();
    master = object;
    // Added by class name, so that the component carries its class and plugin messages find its listener method.
    Ref<Component> added = object->AddByName(GoName);
    return Ref<WebViewPlugin>(dynamic_cast<WebViewPlugin*>(added.Get()));
}

// Finds out whether the native view can be used. No bridge, no plugin, an `available` that is
// false or a BridgeError all end the same way: enginePlayerActivity stays false and Native refuses
// its calls.
void WebViewPlugin::NativeSetUp() {
    IPluginBridge* bridge = WebViewServices::Bridge();
    enginePlayerActivity = false;
    try {
        enginePlayerActivity =
            bridge && bridge->HasPlugin(GoName) && bridge->Call(GoName, "Instance", Array())["available"].Bool();
    } catch (const BridgeError& e) {
        LogError(kChannel, "native web view: {}", e.what());
    }
    if (!enginePlayerActivity) {
        LogWarning(kChannel, "{}", kActivityMissing);
        return;
    }
    // Opens Native for the other methods, which are refused until this flag is set. OnReady sets
    // it again when the native side reports INITIALIZED.
    pluginInit = true;
    // Native messages are addressed by these two names, so they must match the object made in
    // Create and the method registered in Describe.
    Native("_WebViewPluginSetCallBack", Array(Json::FromText(GoName), Json::FromText(ListenerMethod)));
}

void WebViewPlugin::SetCallBack(Ref<Component> newListener) {
    if (IsInitialized()) instance->listener = newListener;
}

// Distances from the screen edges in pixels, in the order left, top, right, bottom. They are
// stored as well as sent, because OnReady sends them again and PlaceSurface reads them.
void WebViewPlugin::SetMargin(int left, int top, int right, int bottom) {
    if (!IsInitialized()) return;
    instance->leftMargin = left;
    instance->topMargin = top;
    instance->rightMargin = right;
    instance->bottomMargin = bottom;
    instance->SendMargins();
}

void WebViewPlugin::Show() {
    if (!IsInitialized()) return;
    LogInfo(kChannel, "[WebViewPlugin] Show");
    instance->SetVisible(true);
}

void WebViewPlugin::Hide() {
    if (!IsInitialized()) return;
    LogInfo(kChannel, "[WebViewPlugin] Hide");
    instance->SetVisible(false);
}

// Unlike the operations around it, this logs no warning without an instance; it just answers
// false.
bool WebViewPlugin::IsVisible() { return instance && instance->visibility; }

void WebViewPlugin::LoadUrl(const std::string& url) {
    if (!IsInitialized()) return;
    if (url.empty()) {
        LogWarning(kChannel, "{}", kEmptyUrl);
        return;
    }
    // Kept so that OnReady can request the page again once the native view is ready.
    instance->lastRequestedUrl = url;
    instance->SendUrl();
}

void WebViewPlugin::LoadAboutBlank() { LoadUrl(BLANK_URL); }

void WebViewPlugin::LoadLocalFile(const std::string& path, const std::string& ext, const std::string& queryStr) {
    if (!IsInitialized()) return;
    if (path.empty() || ext.empty()) {
        LogWarning(kChannel, "{}", kEmptyUrl);
        return;
    }
    instance->localFilePath = path;
    instance->localFileExt = ext;
    instance->localFileQueryData = queryStr;
    instance->SendLocalFile();
}

void WebViewPlugin::SendToJSInterface(const std::string& text) {
    if (IsInitialized()) instance->Native("_WebViewPluginCallbackJS", Array(Json::FromText(text)));
}

// Gives nullopt when there is no instance, when the native call fails or when it answers with
// empty text, so a returned path is never empty.
std::optional<std::string> WebViewPlugin::CaptureScreenShot() {
    if (!IsInitialized()) return std::nullopt;
    Json answer;
    if (!instance->Native("_WebViewPluginCaptureWebScreenShot", Array(), true, &answer)) return std::nullopt;
    std::string path = answer.Text();
    if (path.empty()) return std::nullopt;
    return path;
}

void WebViewPlugin::SetScrollEnable(bool enable) {
    if (IsInitialized()) instance->isScrollEnable = enable;
}

void WebViewPlugin::RememberCache(bool clear) {
    if (IsInitialized()) instance->SetIsCacheEnabled(clear);
}

// Lets the current instance go. With false, the root stays in `master` and only the surface and
// the component are removed; with true, the root is destroyed too, and the component with it.
void WebViewPlugin::DeInit(bool destroyObject) {
    LogInfo(kChannel, "[WebViewPlugin] DeInit");
    if (instance) {
        instance->Native("_WebViewPluginDeInit", Array());
        Ref<WebViewSurface> surface = instance->mSurface;
        // The surface sits on a child of the root, so it would stay on screen if the root is kept.
        if (surface) DestroyNow(surface->Owner());
        // Holds the component while `instance` is cleared. Clearing comes first so that, until the
        // component is destroyed, its listener and OnFrame see that they are no longer current and
        // return.
        Ref<WebViewPlugin> old = instance;
        instance = nullptr;
        if (!destroyObject) Destroy(Ref<Component>(old.Get()));
    }
    // Outside the instance check, so that a root left by an earlier DeInit(false) can still be
    // destroyed.
    if (destroyObject && master) {
        DestroyNow(master);
        master = nullptr;
    }
}

// Unlike Init, this leaves an existing instance and its listener untouched.
void WebViewPlugin::InitModalWebView(Ref<Component> newListener, const std::string&, const std::string&) {
    if (instance) return;
    instance = Create();
    instance->listener = newListener;
    instance->NativeSetUp();
}

void WebViewPlugin::DeInitModalWebView() { LogInfo(kChannel, "[WebViewPlugin] DeInitModalWebView"); }

// Splits a message into path and arguments: `shop/open?id=7&name=A%20b&flag` gives the path
// `shop/open` and id `7`, name `A b`, flag empty. Only values are unescaped, keys stay verbatim;
// empty pairs are skipped, and a repeated key keeps its last value.
WebViewPlugin::WebMediatorMessage WebViewPlugin::WebMediatorMessage::Parse(std::string_view raw) {
    WebMediatorMessage message;
    size_t q = raw.find('?');
    message.path = std::string(raw.substr(0, q));
    if (q == std::string_view::npos) return message;
    std::string_view rest = raw.substr(q + 1);
    while (true) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        size_t eq = pair.find('=');
        if (!pair.empty())
            message.args[std::string(pair.substr(0, eq))] =
                eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return message;
}

// ---- native calls -----------------------------------------------------------------------------------------

bool WebViewPlugin::IsPluginInitialized() const {
    if (!pluginInit) LogWarning(kChannel, "{}", kPluginNotInitialised);
    return pluginInit;
}

// Passes one call to the bridge and turns a BridgeError into a logged false. `answer` is written
// only on success. `needsHandle` does not change the result; it only decides whether a missing
// native view is logged, which keeps per-frame calls from filling the log.
bool WebViewPlugin::Native(const char* method, const Json& args, bool needsHandle, Json* answer) {
    // Registering the call-back is exempt from the check, since it belongs to the set-up itself.
    if (std::string_view(method) != "_WebViewPluginSetCallBack" && !IsPluginInitialized()) return false;
    IPluginBridge* bridge = WebViewServices::Bridge();
    if (!enginePlayerActivity || !bridge) {
        if (needsHandle) LogWarning(kChannel, "{}", kActivityMissing);
        return false;
    }
    try {
        Json result = bridge->Call(GoName, method, args);
        if (answer) *answer = result;
        return true;
    } catch (const BridgeError& e) {
        LogError(kChannel, "native web view: {}", e.what());
        return false;
    }
}

void WebViewPlugin::SendMargins() {
    Native("_WebViewPluginSetMargins",
           Array(Json::FromInt(leftMargin), Json::FromInt(topMargin), Json::FromInt(rightMargin),
                 Json::FromInt(bottomMargin)),
           false);
    // Runs whether or not the native call went through, so the surface follows the stored margins.
    PlaceSurface();
}

void WebViewPlugin::SetVisible(bool visible) {
    visibility = visible;
    SendVisibility();
}

void WebViewPlugin::SendVisibility() {
    Native("_WebViewPluginSetVisibility", Array(Json::FromBool(IsVisible())));
    PlaceSurface();
}

void WebViewPlugin::SetBackgroundColor(std::optional<std::string> color) {
    backgroundColor = std::move(color);
    // With no colour chosen the argument is sent as JSON null, which keeps the call at one
    // argument.
    Native("_WebViewPluginSetBackgroundColor",
           Array(backgroundColor ? Json::FromText(*backgroundColor) : Json::MakeNull()), false);
}

void WebViewPlugin::SetIsCacheEnabled(bool flag) {
    isClearCache = flag;
    Native("_WebViewPluginClearCache", Array(Json::FromBool(flag)), false);
}

void WebViewPlugin::SendUrl() {
    std::string url = lastRequestedUrl.value_or("");
    if (url.empty()) {
        // OnReady can get here before a page was asked for; nothing is loaded then.
        LogWarning(kChannel, "/!\\ Error : Invalid URL : {}", url);
        return;
    }
    Native("_WebViewPluginLoadUrl", Array(Json::FromText(url)));
}

void WebViewPlugin::SendLocalFile() {
    std::string path = localFilePath.value_or(""), ext = localFileExt.value_or("");
    auto blank = [](const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; };
    if (blank(path) || blank(ext)) {
        LogWarning(kChannel, "/!\\ Error : Invalid local file path : {} | or ext : {}", path, ext);
        return;
    }
    // There is no native local-file call on this platform: pages come from the back end.
}

// ---- call-backs -------------------------------------------------------------------------------------------

void WebViewPlugin::WebViewPluginListener(const std::string& text) {
    LogInfo(kChannel, "/i\\ [{}] Content = {}", ListenerMethod, WebLogMask::Callback(text));
    if (text.empty()) return;
    if (!instance) {
        DeInit(false);
        return;
    }
    if (instance.Get() != this) return; // an instance on its way out shares the object with the new one
    // Text that does not parse as a plugin response is dropped.
    auto response = WebViewPluginResponse::Parse(text);
    if (!response) return;
    switch (response->StatusCode) {
    case WebViewPluginResponseStatusCode::INITIALIZED:
        instance->OnReady();
        return;
    // Both results take the same way on, because the view status, not this code, picks the
    // listener's call-back.
    case WebViewPluginResponseStatusCode::SUCCESS:
    case WebViewPluginResponseStatusCode::FAILED:
        instance->Dispatch(*response);
        return;
    default:
        return;
    }
}

// Replays what was asked for before the native view was ready. The flag must be set first, or
// Native would refuse the calls that follow, and visibility goes last so that margins, colour and
// address are sent before the view is shown.
void WebViewPlugin::OnReady() {
    pluginInit = true;
    SendMargins();
    SetBackgroundColor(backgroundColor);
    SetIsCacheEnabled(isClearCache);
    SendUrl();
    SendLocalFile();
    SendVisibility();
}

// Null when there is no listener or when it does not implement IWebViewCallBack, so callers must
// check the result.
IWebViewCallBack* WebViewPlugin::Callback() const { return dynamic_cast<IWebViewCallBack*>(listener.Get()); }

void WebViewPlugin::Dispatch(const WebViewPluginResponse& response) {
    IWebViewCallBack* callback = Callback();
    // Handled apart from the load events, as it may turn into a page message. HandleNavigation
    // checks the listener itself.
    if (response.ViewStatus == WebViewStatusCode::SHOULD_START) {
        HandleNavigation(response.Content);
        return;
    }
    if (!callback) return;
    switch (response.ViewStatus) {
    case WebViewStatusCode::START_LOAD:
        callback->WebViewStartLoad(response.Content, response.Error);
        break;
    case WebViewStatusCode::FINISH_LOAD:
        callback->WebViewFinishLoad(response.Content, response.Error);
        break;
    case WebViewStatusCode::FAIL_LOAD:
        callback->WebViewFailLoad(response.Content, response.Error);
        break;
    case WebViewStatusCode::JS_CALLBACK:
        callback->WebViewJSCallback(response.Content, response.Error);
        break;
    default:
        break;
    }
}

// Turns a navigation to the app's own scheme into a listener call; other addresses are ignored
// here. A page message carries a Base64 JSON object in its `data` argument:
// `data=eyJrZXkiOiJhIn0=` decodes to `{"key":"a"}`, which reaches WebViewJSCallback. Data that is
// not valid Base64, or not a JSON object, is dropped without a call.
void WebViewPlugin::HandleNavigation(const std::optional<WebViewContent>& content) {
    IWebViewCallBack* callback = Callback();
    if (!callback || !content || !content->URL || !StartsWithNoCase(*content->URL, kBundleId)) return;
    std::string data = QueryValue(*content->URL, "data");
    // An address of the app's scheme that is not a page message (a sign-in's call-back) is an ordinary load event.
    if (data.empty()) {
        callback->WebViewStartLoad(content, std::nullopt);
        return;
    }
    auto decoded = Base64Decode(data);
    if (!decoded) return;
    Json parsed = Json::Parse(*decoded);
    if (!parsed.IsObject()) return;
    // The listener gets the parsed object without the address it came in.
    callback->WebViewJSCallback(WebViewContent{std::nullopt, parsed}, std::nullopt);
}

// ---- desktop drawing --------------------------------------------------------------------------------------

void WebViewPlugin::OnFrame() {
    // An instance let go this frame is destroyed at its end: placing its page now would make a surface that no
    // instance owns, drawn over every later screen and taking its taps.
    if (instance.Get() != this) return;
    auto& alertShowing = WebViewAppLinks::Get().alertShowing;
    // Compared with the last state so that the surface is placed again only when an alert appears
    // or goes. The flag is updated first because PlaceSurface reads it to hide the page behind the
    // alert.
    if (bool behind = alertShowing && alertShowing(); behind != mBehindAlert) {
        mBehindAlert = behind;
        PlaceSurface();
    }
    if (pluginInit && enginePlayerActivity) PollFrame();
    // Left until last, since a delivered message can run listener code that releases or replaces
    // this instance.
    if (WebViewServices::DeliversMessages()) WebViewServices::DeliverPluginMessages();
}

// Keeps the native view at the screen's size and copies its newest picture to the surface. The
// poll asks only for a frame number, so the picture itself is fetched just when that number has
// changed.
void WebViewPlugin::PollFrame() {
    Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    if (screen.x != mScreenSent.x || screen.y != mScreenSent.y) {
        mScreenSent = screen;
        Native("_WebViewPluginSetScreenSize", Array(Json::FromInt(screen.x), Json::FromInt(screen.y)), false);
        // Whether the margins leave room depends on the screen size, so the surface is judged
        // again.
        PlaceSurface();
    }
    Json poll;
    if (!Native("_WebViewPluginPoll", Array(), false, &poll)) return;
    auto sequence = static_cast<uint64_t>(poll["frame"].Int());
    // With frame 4 shown, a poll answering 4 stops here and one answering 5 goes on to fetch the
    // picture.
    if (sequence == mFrameShown || !mSurface) return;
    Json frame;
    if (!Native("_WebViewPluginGetFrame", Array(), false, &frame)) return;
    // Recorded only after the fetch succeeded, so a failed one is tried again on the next frame.
    mFrameShown = sequence;
    mSurface->ShowFrame(frame["data"].Text());
}

// Makes the surface on first use, then applies the margins and decides whether it is active.
// Changes to margins, visibility, screen size or the alert state all end here, so this is the one
// place that decides what is seen.
void WebViewPlugin::PlaceSurface() {
    if (!master) return;
    if (!mSurface) {
        // Canvases live on roots: the plugin's own object carries the one the page is drawn on.
        if (!master->Get<Canvas>()) master->Add<Canvas>()->sortingOrder = kSurfaceSortingOrder;
        Ref<Object> view = Engine::Get().GetWorld().Create("WebView", master);
        mSurface = view->Add<WebViewSurface>();
        // A new surface has no picture yet; forgetting the last number lets the next poll fetch
        // one even if the page has not changed.
        mFrameShown = 0;
    }
    mSurface->Place(leftMargin, topMargin, rightMargin, bottomMargin);
    // Margins that leave no room (an area measured before it was laid out) show nothing and take no taps.
    Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    // On a 1280 by 720 screen, left and right margins of 640 each add up to 1280, which is not
    // less than the width, so there is no room.
    bool room = leftMargin + rightMargin < screen.x && topMargin + bottomMargin < screen.y;
    // All four must hold: shown by request, native side ready, room between the margins and no
    // alert in front.
    mSurface->Owner()->SetActive(visibility && pluginInit && room && !mBehindAlert);
}

} // namespace hv

namespace hv {
HV_COMPONENT(WebViewPlugin);
} // namespace hv
