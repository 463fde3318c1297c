/*
 * Runs one browser sign-in at a time through a single component that is created on first use.
 * Login stores the handler, subscribes to the Authentication broadcast, opens the page and starts
 * TimeOut; whichever of the broadcast and the time-out comes first builds a record and gives it to
 * Hand. Hand closes the attempt before it calls the handler. mInProgress decides whether a
 * call-back is taken, and mAttempt lets an old time-out see that it is no longer the current one.
 * The component outlives the attempt and serves the next Login until it is destroyed.
 */
#include "account/social/FacebookAuthPlugin.h"
#include "app/config/EditionSettings.h"
#include "app/core/BroadcastManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "messages/MessagesNeighbours.h"

namespace hv {

HV_COMPONENT(FacebookAuthPlugin);

namespace {
constexpr const char* kChannel = "account";
constexpr const char* kPagePath = "facebook/?appid=HVQT&fbid=";

// Leaves one slash at the joint, whatever the two parts bring: "x/auth//" and "/facebook/" give
// "x/auth/facebook/". An empty path, or one of slashes only, gives the base with a slash at its
// end.
std::string Join(std::string base, const std::string& path) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    size_t start = path.find_first_not_of('/');
    return base + "/" + (start == std::string::npos ? std::string() : path.substr(start));
}
} // namespace

Ref<FacebookAuthPlugin> FacebookAuthPlugin::Instance() {
    if (instance) return instance;
    Ref<Object> object = Engine::Get().GetWorld().Create(kObjectName);
    instance = object->Add<FacebookAuthPlugin>();
    return instance;
}

void FacebookAuthPlugin::DeInit() {
    if (!instance) return;
    // The owner is fetched first because it can only be reached through `instance`, which is
    // cleared before the object goes; Instance() can then no longer return the plugin being
    // destroyed.
    Ref<Object> object = instance->Owner();
    instance.Reset();
    DestroyNow(object);
}

std::string FacebookAuthPlugin::PageUrl() {
    return Join(EditionSettings::Current().AuthServerUrl + "/auth", std::string(kPagePath) + kFacebookAppId);
}

void FacebookAuthPlugin::Login(AuthPluginResult aHandler) {
    Ref<FacebookAuthPlugin> plugin = Instance();
    // A Login during a running attempt takes it over: the new handler replaces the earlier one,
    // which then gets no result.
    plugin->handler = std::move(aHandler);
    // Removing before adding keeps a repeated Login from registering the plugin twice.
    BroadcastManager::RemoveListener(BroadcastKeys::Authentication, plugin);
    BroadcastManager::AddListener(BroadcastKeys::Authentication, plugin);
    // Both flags are set before the page opens, so that the loss of focus it causes is counted by
    // OnAppFocus for this attempt.
    plugin->mInProgress = true;
    plugin->mBrowserHadFocus = false;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(PageUrl());
    plugin->Start(plugin->TimeOut(++plugin->mAttempt));
}

void FacebookAuthPlugin::OnAppFocus(bool focused) {
    mFocused = focused;
    if (!focused && mInProgress) mBrowserHadFocus = true;
}

Task FacebookAuthPlugin::TimeOut(int attempt) {
    // The browser comes to the front in real time, however fast the game's frames run.
    const Clock& clock = Engine::Get().GetClock();
    const double started = clock.RealSinceStart();
    // Waits until the browser has taken the focus or the grace period is over. If it never does
    // and the game window keeps the focus, the failure comes after 30 real seconds plus the 0.5
    // counted below.
    while (!mBrowserHadFocus && clock.RealSinceStart() - started < kBrowserGraceSeconds)
        co_await NextFrame();
    double counted = 0;
    while (counted < kTimeoutSeconds) {
        co_await NextFrame();
        // Frames without focus add nothing, so the count stands still while the player is in the
        // browser; after the return, the link has half a second of focused frames to arrive.
        if (mFocused) counted += Clock::kFrameSeconds;
    }
    // A newer attempt has its own time-out; a finished one has already been answered.
    if (attempt != mAttempt || !mInProgress) co_return;
    SendFailCallback(false, {});
}

void FacebookAuthPlugin::EndAttempt() {
    mInProgress = false;
    ++mAttempt; // any running time-out now belongs to a finished attempt
    BroadcastManager::RemoveListener(BroadcastKeys::Authentication, Ref<Component>(this));
}

void FacebookAuthPlugin::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::Authentication) return;
    // Only an attempt in progress takes a call-back: a stray or late link must not sign anyone in.
    if (!mInProgress) return;
    // The query is borrowed from `datas`, so it may be used only during this call; the parser
    // copies what it needs into the record.
    const AuthQuery* query = datas && !datas->Empty() ? (*datas)[0].Get<AuthQuery>() : nullptr;
    if (!query) {
        SendFailCallback(false, {});
        LogWarning(kChannel,
                   "/!\\ FacebookAuthPlugin [BroadcastMessage] - Invalid response data, canceled internally.");
        return;
    }
    ResponseParser(query);
}

void FacebookAuthPlugin::ResponseParser(const AuthQuery* query) {
    if (!query) {
        SendFailCallback(false, {});
        return;
    }
    Hand(ThirdPartyAuthPluginResponse::Parse(query));
}

void FacebookAuthPlugin::SendFailCallback(bool isCanceled, const std::string& errorMessage) {
    auto response = std::make_shared<ThirdPartyAuthPluginResponse>();
    // A cancelled attempt is reported as 201 and anything else as 800. Blank text, such as the
    // time-out passes, is replaced by the cancelled-login message, so Error->Message does not
    // depend on the caller giving one.
    response->StatusCode =
        isCanceled ? static_cast<int>(ZentAuthPluginStatusCode::APPROVED) : ThirdPartyAuthPluginResponse::kFailed;
    response->Error = std::make_shared<ErrorResponse>();
    bool blank = errorMessage.find_first_not_of(" \t\r\n") == std::string::npos;
    response->Error->Message = blank ? Text("ERROR_LOGIN_CANCELLED") : errorMessage;
    Hand(response);
}

void FacebookAuthPlugin::SendSuccessCallback(const std::string& accessToken, const std::string& userID,
                                             const std::string&, const std::string&) {
    // Both values are required, and one made only of spaces counts as missing; the attempt then
    // ends as a failure with the default message. The e-mail and display name are not used.
    bool blank =
        accessToken.find_first_not_of(' ') == std::string::npos || userID.find_first_not_of(' ') == std::string::npos;
    if (blank) {
        SendFailCallback(false, {});
        return;
    }
    auto response = std::make_shared<ThirdPartyAuthPluginResponse>();
    response->StatusCode = ThirdPartyAuthPluginResponse::kSuccess;
    response->Authentication = std::make_shared<AuthPluginResponse>();
    response->Authentication->AccessToken = accessToken;
    response->Authentication->UserID = userID;
    Hand(response);
}

void FacebookAuthPlugin::Hand(std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    // The attempt ends before the call, so a handler that calls Login again starts a new attempt
    // that is not closed on return. The handler is copied because such a Login replaces the member
    // while the call is still running.
    EndAttempt();
    AuthPluginResult callback = handler;
    if (callback) callback(std::move(response));
}

void FacebookAuthPlugin::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::Authentication, Ref<Component>(this));
    // Clears the shared reference only if it still points here, so that the end of an old plugin
    // cannot drop a newer one.
    if (instance.Get() == this) instance.Reset();
}

} // namespace hv
