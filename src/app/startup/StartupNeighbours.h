#pragma once
// What start-up asks of subsystems that may not be in this client: the session service, the intro video, the
// window's orientation, background music, the notification manager, the web view and the platform's address opener.
// Each owner sets its hooks when it starts; an unset hook answers as a client without that subsystem would (no
// session, a video that has already ended, nothing to wait for).
#include "app/core/AppNeighbours.h"
#include "base/Json.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class Object;
class HVSplashSceneManager;
struct HTTPResponse;

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

struct StartupNeighbours {
    static StartupNeighbours& Get();
    static void Reset();

    // Session service.
    /// The stored session and auth tokens; empty when none is stored.
    std::function<std::string()> sessionToken;
    std::function<std::string()> authToken;
    /// Starts the automatic sign-in; its result reaches `resultTo` (registered before the sign-in starts).
    std::function<void(std::function<void()> resultTo)> autoLogin;
    /// Offers a successful app-version answer to the session service; true when it takes it (and later calls
    /// `resultTo` with the sign-in's result).
    std::function<bool(const std::string& answer, std::function<void()> resultTo)> authResponseHandler;
    /// The session's network state, as its code (1 none, 2 a sign-in or the app-version check under way, 5 ready);
    /// setting it tells the whole client. Unset: the check leaves the state alone.
    std::function<int()> networkState;
    std::function<void(int)> setNetworkState;

    // Landing page: keeps the landing-page block of an app-version answer (absent: clears it). Unset: the user
    // state's landing page is cleared.
    std::function<void(const Json& block)> keepLandingPage;

    // Media.
    /// Whether the intro video on this object has reached its end. Unset: its VideoPlay says (none: it has).
    std::function<bool(const Object& player)> isVideoCompleted;
    std::function<void()> playBackgroundSound;
    std::function<void(ScreenOrientation)> setOrientation;
    std::function<void()> initWebView;
    std::function<void(const std::string& url)> loadWebViewUrl;
    std::function<void(const std::string& url)> openUrl;

    // Device plugins and the store.
    std::function<void()> initLocationPlugin;
    std::function<void(const std::string& geofences, const std::string& token)> configLocationPlugin;
    std::function<void()> buyChips;
    /// The campaign id of a bus element that is a campaign record; empty for anything else.
    std::function<std::string(const Value&)> campaignIdOf;

    // Notifications: the app mode the last notification, push or deep link named (0 = none), and whether a push
    // is being processed.
    std::function<int()> notificationAppMode;
    std::function<bool()> isProcessingPushNotification;

    template <class F, class... A> static void Call(const F& hook, A&&... a) {
        if (hook) hook(std::forward<A>(a)...);
    }
    static std::string Text(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }
};

} // namespace hv
