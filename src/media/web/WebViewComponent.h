#pragma once
// Puts the web view over a screen area and runs the bridge between the hosted page and the client: a web slot game
// (balance, bets, spin ends, the store and the lobby on the page's request) or the sports lobby.
//
// Page messages are JSON objects with a "key" (compared exactly):
//   set_score {score}     the page's balance once its spin is drawn, an amount; what the header is given is the
//                         wallet's own balance, asked for then (the page's figure only where no wallet is wired)
//   wager {wager}         a positive decimal bet; the balance less the bet is broadcast when it stays above zero
//   spin_stop             broadcasts the end of the spin
//   score                 the client answers {"key": "score", "score": stored balance}
//   low_credits, buy_chips  open the chip store;  lobby  goes to the lobby;  kambi_page_loaded  hides the spinner
// Anything else, and a message without a key, is ignored.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/web/IWebViewCallBack.h"
#include "media/web/WebViewAppLinks.h"

namespace hv {

enum class WebviewGameType { Slot = 0, HVSports = 1 };

class WebViewComponent final : public Component, public IWebViewCallBack, public IBroadcastListner {
public:
    static constexpr int kDefaultLeft = 800, kDefaultTop = 100, kDefaultRight = 0, kDefaultBottom = 0;
    /// The network states this screen reacts to.
    static constexpr int kReAuthenticating = 3, kReady = 5;

    static void Describe(Class<WebViewComponent>& c);

    void LoadURL(const std::string& url, const std::string& gameId, const std::string& gameProvider,
                 const std::string& iosProp);
    void OnPopupInit();
    void OnAllPopupClosed();
    void CallSetMargin();
    void OnChange();
    void InvokeWebView();
    const std::string& GamePath() const { return mGameUrl; }
    const std::string& GameConfig() const { return mGameConfig; }

    /// Listens, from creation to destruction, for ReloadGame, PurchaseCompleted and NetworkStatus (with its state).
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnNetworkStatus(int state);
    void OnPurchaseCompleted();
    void SlotGameReloadListener(WebResponseStatus status, const std::string& body);

    void WebViewStartLoad(const std::optional<WebViewContent>& result,
                          const std::optional<std::string>& error) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) override;
    void WebViewJSCallback(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppFocus(bool focused) override;

    Ref<Object> _webViewArea;
    Ref<Object> _LoadingSpinner;
    float _WebViewInvokeTime = 1.0f;
    bool _ReloadOnAutoLogin = true;
    WebviewGameType _WebViewGameType = WebviewGameType::Slot;
    bool _WebViewScroll = false;

private:
    Task SetUpTask();
    Task MarginTask();
    Task LoadTask(std::string url);
    Task ShowAfterFocus();
    void ReloadGame();
    void TakePageBalance(const Decimal& claimed);
    void SetSpinner(bool on);
    bool HasOpenPopup() const;

    bool pIsSessionResumed = false;
    int mLeft = kDefaultLeft, mRight = kDefaultRight, mTop = kDefaultTop, mBottom = kDefaultBottom;
    std::string mGameUrl, mGameId, mGameProvider, mGameConfig;
    // The balance before the page's wager, until the spin's new balance arrives: a spin that ends without one
    // (it failed after the wager) puts it back.
    std::optional<Decimal> mBalanceBeforeWager;
};

/// Margins in window pixels (left, top, right, bottom) of an object's rectangle, laid out first when anything moved.
void ScreenMargins(const Object& area, int (&out)[4]);
/// Makes `listener` the one that hears the web view's load reports, creating the view when there is none yet.
void AttachWebView(Ref<Component> listener, bool scroll);
/// The log line of a load report, with the address masked.
void LogWebViewLoad(const char* what, const std::optional<WebViewContent>& result,
                    const std::optional<std::string>& error);

} // namespace hv
