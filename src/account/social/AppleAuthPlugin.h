#pragma once
// The Apple sign-in: the authentication service's page opens in the web sign-in pop-up, and its result is read
// from the app-scheme address ("idla"="auth") the page is about to load. A plugin object lives for one attempt and
// hands one record to its caller: the result, or 800 when the page failed, no pop-up could open, or the player
// closed it (then with CancelWithNoError).
#include "account/social/FacebookAuthPlugin.h"
#include "media/web/IWebViewCallBack.h"
#include "media/web/WebViewAuthHandler.h"

namespace hv {

class IAppleAuthPlugin {
public:
    virtual ~IAppleAuthPlugin() = default;
    virtual void AppleAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) = 0;
};

class AppleAuthPlugin final : public Component,
                              public IBroadcastListner,
                              public IWebViewCallBack,
                              public IZentBackListener {
public:
    static constexpr const char* kObjectName = "AppleAuthPlugin";
    static constexpr const char* kPagePath = "/apple/index.html?appid=HVQT";
    /// The app's call-back scheme: the edition's bundle identifier.
    static constexpr const char* kCallbackScheme = "com.halvern.casino";
    /// A page that has not finished loading by then, in the game's time or in the browser's, counts as failed.
    static constexpr double kPageLoadSeconds = 40;

    static void Describe(Class<AppleAuthPlugin>&) {}

    static void Login(AuthPluginResult aHandler);
    static void DeInit();
    static Ref<AppleAuthPlugin> Instance() { return instance; }
    static std::string PageUrl();

    static inline std::shared_ptr<AuthPluginResponse> appleAuthenticationCredentials;

    void RequestAppleAuthentication(const std::string& gameObjectName, const std::string& methodName);
    void AppleAuthPluginResponseListener(const std::string& result);
    void AppleWebAuthResponseListener(const AuthQuery* query);

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void WebViewStartLoad(const std::optional<WebViewContent>& content, const std::optional<std::string>&) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override;
    void WebViewFailLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) override;
    void WebViewJSCallback(const std::optional<WebViewContent>&, const std::optional<std::string>&) override {}
    bool OnClickBack() override;

    void OnDestroyed() override;

private:
    void cancelAuthentication(bool cancelWithNoError);
    void Hand(std::shared_ptr<ThirdPartyAuthPluginResponse> response);
    void ClosePopup();
    Task FinishWebSignIn(AuthQuery query);
    Task CancelAfterFailure();
    Task LoadWatchdog();
    bool mPageLoaded = false;

    AuthPluginResult handler;
    Ref<WebViewAuthHandler> webviewAuthHandler;
    static inline Ref<AppleAuthPlugin> instance;
};

} // namespace hv
