/*
 * Runs one Apple sign-in through a web page and gives the outcome to a single callback. Login
 * replaces any earlier attempt, creates the instance and opens the page. A result arrives through
 * the callback address, a broadcast or a plugin string, while a failed load, a timeout or the back
 * button becomes a cancellation. These paths meet in Hand, which calls the callback and then
 * destroys the object. Load events put off closing the web view by a frame, because they run
 * inside its own call.
 */
#include "account/social/AppleAuthPlugin.h"
#include "app/config/EditionSettings.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include <algorithm>
#include <cctype>
#include <chrono>

namespace hv {

HV_COMPONENT(AppleAuthPlugin);

namespace {
constexpr const char* kChannel = "account";

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    // std::equal below reads as many characters of text as prefix has, so a shorter text has to be
    // turned away first.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold;
        // the cast prevents that.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
} // namespace

std::string AppleAuthPlugin::PageUrl() { return EditionSettings::Current().AuthServerUrl + "/auth" + kPagePath; }

void AppleAuthPlugin::Login(AuthPluginResult aHandler) {
    // An attempt still under way is destroyed here, and its handler is dropped without being
    // called.
    DeInit();
    Ref<Object> object = Engine::Get().GetWorld().Create(kObjectName);
    instance = object->Add<AppleAuthPlugin>();
    // Has to be set before the request: if the page cannot be opened, the cancellation reaches
    // Hand within that call, and the instance may be gone when it returns.
    instance->handler = std::move(aHandler);
    instance->RequestAppleAuthentication({}, {});
}

void AppleAuthPlugin::DeInit() {
    if (!instance) return;
    Ref<Object> object = instance->Owner();
    // Cleared before Destroy, so a nested DeInit returns at once and OnDestroyed finds nothing
    // left to reset.
    instance.Reset();
    Destroy(object);
}

void AppleAuthPlugin::RequestAppleAuthentication(const std::string&, const std::string&) {
    Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
    Ref<Component> self(this);
    if (canvas && !WebViewAuthHandler::Instance())
        webviewAuthHandler = WebViewAuthHandler::Init(canvas, Engine::Get().GetTexts().Get("TITLE_SIGNIN_APPLE"),
                                                      PageUrl(), self, self, false);
    // Also empty when another web view was already up, since a second one is not opened; the
    // attempt then ends at once instead of waiting.
    if (!webviewAuthHandler) {
        cancelAuthentication(false);
        return;
    }
    Start(LoadWatchdog());
}

// The page loads in the browser's time, the pop-up waits in the game's: the wait ends when both have run out, so
// that a game running faster than the clock (a scripted run) still gives the browser its time.
Task AppleAuthPlugin::LoadWatchdog() {
    const Clock& clock = Engine::Get().GetClock();
    const double started = clock.UnscaledTime();
    const auto browserStarted = std::chrono::steady_clock::now();
    auto browserSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - browserStarted).count();
    };
    while (!mPageLoaded && (clock.UnscaledTime() - started < kPageLoadSeconds || browserSeconds() < kPageLoadSeconds))
        co_await NextFrame();
    // The loop also ends when the page has loaded, so the two endings are told apart here.
    if (mPageLoaded) co_return;
    LogWarning(kChannel, "the Apple sign-in page did not load");
    // The pop-up closes first, because the cancellation leads to Hand, which may destroy this
    // object.
    ClosePopup();
    cancelAuthentication(false);
}

void AppleAuthPlugin::WebViewStartLoad(const std::optional<WebViewContent>& content,
                                       const std::optional<std::string>&) {
    if (!content || !content->URL) return;
    const std::string& url = *content->URL;
    // Addresses outside the callback scheme are the sign-in's ordinary pages and pass without
    // effect. The comparison ignores case, as URL schemes do.
    if (url.find_first_not_of(' ') == std::string::npos || !StartsWithNoCase(url, kCallbackScheme)) return;
    auto query = GorvikUtils::ParseQueryString(url);
    if (!query) return;
    auto marker = query->find("idla");
    if (marker == query->end() || marker->second != "auth") return; // an ordinary page of the app's scheme
    // The web view is telling us this from inside its own call: it closes, and the result goes on, next frame.
    Start(FinishWebSignIn(*query));
}

// The query is taken by value: the caller's copy is gone by the time the coroutine resumes after
// the frame.
Task AppleAuthPlugin::FinishWebSignIn(AuthQuery query) {
    co_await NextFrame();
    ClosePopup();
    AppleWebAuthResponseListener(&query);
}

void AppleAuthPlugin::WebViewFinishLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) {
    // Ends the watchdog's wait, so from here the player has no time limit on the page.
    mPageLoaded = true;
    if (webviewAuthHandler) webviewAuthHandler->ShowLoading(false);
}

void AppleAuthPlugin::WebViewFailLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) {
    Start(CancelAfterFailure());
}

Task AppleAuthPlugin::CancelAfterFailure() {
    co_await NextFrame();
    ClosePopup();
    cancelAuthentication(false);
}

bool AppleAuthPlugin::OnClickBack() {
    webviewAuthHandler.Reset(); // the pop-up closes itself
    // Passes true, unlike the failures, so that the callback can tell a player's own choice from
    // an error.
    cancelAuthentication(true);
    return true;
}

void AppleAuthPlugin::ClosePopup() {
    if (webviewAuthHandler) webviewAuthHandler->DeInit();
    // Emptied so that a second call does not close the same pop-up again.
    webviewAuthHandler.Reset();
}

void AppleAuthPlugin::AppleWebAuthResponseListener(const AuthQuery* query) {
    LogInfo(kChannel, "[AppleWebAuthResponseListener]");
    auto response = ThirdPartyAuthPluginResponse::Parse(query);
    if (!response) {
        cancelAuthentication(false);
        return;
    }
    Hand(response);
}

void AppleAuthPlugin::AppleAuthPluginResponseListener(const std::string& result) {
    LogInfo(kChannel, "AppleAuthPlugin: a sign-in result arrived");
    if (result.empty()) {
        cancelAuthentication(false);
        return;
    }
    auto response = ThirdPartyAuthPluginResponse::Parse(result);
    if (response) appleAuthenticationCredentials = response->Authentication;
    // A text that cannot be parsed is passed on as a null response, so the callback has to accept
    // null.
    Hand(response);
}

void AppleAuthPlugin::cancelAuthentication(bool cancelWithNoError) {
    // Once an attempt has been handed over and its instance cleared, a late cancellation stops
    // here.
    if (!instance) return;
    // Built by the same parser as a real answer, so the callback receives the same type in both
    // cases.
    auto response = ThirdPartyAuthPluginResponse::Parse(std::string(R"({"status_code":800})"));
    response->CancelWithNoError = cancelWithNoError;
    Hand(response);
}

void AppleAuthPlugin::Hand(std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    if (!handler) return;
    AuthPluginResult callback = handler;
    // Emptied before the call, so a second result arriving during or after it finds no handler and
    // the callback runs once.
    handler = {};
    callback(std::move(response));
    // The callback may have started a new Login, which replaces the instance; the comparison keeps
    // this call from destroying that new attempt.
    if (instance.Get() == this) DeInit();
}

void AppleAuthPlugin::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::Authentication) return;
    // The query is expected as the first argument; missing data or another type there gives null
    // and cancels the attempt.
    const AuthQuery* query = datas && !datas->Empty() ? (*datas)[0].Get<AuthQuery>() : nullptr;
    if (query) {
        AppleWebAuthResponseListener(query);
        return;
    }
    cancelAuthentication(false);
    LogWarning(kChannel, "/!\\ AppleAuthPlugin [BroadcastMessage] - Invalid response data, canceled internally.");
}

void AppleAuthPlugin::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::Authentication, Ref<Component>(this));
    // A newer attempt may already be registered, and the end of an old one must not clear it.
    if (instance.Get() == this) instance.Reset();
}

} // namespace hv
