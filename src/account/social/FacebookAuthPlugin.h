#pragma once
// The Facebook sign-in: the authentication service's page opens in the desktop's browser, and its result comes
// back as a link of the app's scheme ("idla"="auth"), which the link receiver broadcasts as Authentication. The
// result is handed, as one record, to the caller of Login.
//
// Contract: a call-back is accepted only while an attempt is in progress, from Login until its result or its
// time-out; a late one is ignored. The time-out counts game time only while the window has the focus, as a phone
// pauses the game while its browser is in front; it starts counting once the browser has had the focus, or after
// a grace period (real time) when no browser took it.
#include "account/social/ThirdPartyAuthPluginResponse.h"
#include "app/core/IBroadcastListner.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <map>
#include <memory>
#include <string>

namespace hv {

using AuthPluginResult = Callback<std::shared_ptr<ThirdPartyAuthPluginResponse>>;

/// What Facebook sign-in callers implement; they bind it into an AuthPluginResult.
class IZentFacebookPluginCallback {
public:
    virtual ~IZentFacebookPluginCallback() = default;
    virtual void ZentFacebookPluginAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) = 0;
};

class FacebookAuthPlugin final : public Component, public IBroadcastListner {
public:
    static constexpr const char* kObjectName = "FacebookAuthPlugin";
    static constexpr double kTimeoutSeconds = 0.5;
    /// How long the browser may take to come to the front before the time-out counts anyway. A browser that opens
    /// without taking the focus (another screen, a busy machine) still leaves the player time to sign in.
    static constexpr double kBrowserGraceSeconds = 30;
    static constexpr const char* kFacebookAppId = "halvern-social";

    static void Describe(Class<FacebookAuthPlugin>&) {}

    static Ref<FacebookAuthPlugin> Instance();
    static bool IsInstanceAvailable() { return bool(instance); }
    static void Login(AuthPluginResult aHandler);
    static void DeInit();
    /// The page address for this edition.
    static std::string PageUrl();

    /// The cached credential pair of the last accepted sign-in: "code" (user id) and "token" (access token).
    static inline std::map<std::string, std::string> facebookAuthCredentials;

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void ResponseParser(const AuthQuery* query);
    void SendFailCallback(bool isCanceled, const std::string& errorMessage);
    void SendSuccessCallback(const std::string& accessToken, const std::string& userID, const std::string& email,
                             const std::string& displayName);

    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

private:
    Task TimeOut(int attempt);
    void EndAttempt();
    void Hand(std::shared_ptr<ThirdPartyAuthPluginResponse> response);

    AuthPluginResult handler;
    bool mInProgress = false;
    bool mFocused = true;
    bool mBrowserHadFocus = false;
    int mAttempt = 0;
    static inline Ref<FacebookAuthPlugin> instance;
};

} // namespace hv
