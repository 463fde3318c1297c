/*
 * Keeps a hosted page placed over a screen area and turns its messages into calls on the client.
 * Creation subscribes to broadcasts and attaches the web view; LoadURL records the game and loads
 * its address, and a finished load re-sends the margins and shows the view unless a pop-up is
 * open. Page messages arrive in WebViewJSCallback, which filters them and then calls the
 * WebViewAppLinks hooks. Broadcasts can lead to ReloadGame, whose answer comes back through
 * SlotGameReloadListener into LoadURL. The view is reached through the static WebViewPlugin, which
 * other screens drive too.
 */
#include "media/web/WebViewComponent.h"

#include "app/config/EditionSettings.h"
#include "app/core/BroadcastManager.h"
#include "base/Address.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "media/web/JSCallBackKeys.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewPlugin.h"

#include <cmath>
#include <utility>

namespace hv {
namespace {

constexpr const char* kChannel = "webview";

} // namespace

void LogWebViewLoad(const char* what, const std::optional<WebViewContent>& result,
                    const std::optional<std::string>& error) {
    std::string url = result && result->URL ? WebLogMask::Url(*result->URL) : std::string();
    LogInfo(kChannel, "{} || result.URL :{} || Error : {}", what, url, error.value_or(""));
}

// An existing view is kept and only changes its listener, so the one who listened before is
// replaced. Scrolling is set on both paths, because a reused view may carry another screen's
// setting.
void AttachWebView(Ref<Component> listener, bool scroll) {
    LogInfo(kChannel, "[WebViewComponent] InitWebView");
    if (WebViewPlugin::Instance())
        WebViewPlugin::SetCallBack(listener);
    else
        WebViewPlugin::Init(listener);
    WebViewPlugin::SetScrollEnable(scroll);
}

void ScreenMargins(const Object& area, int (&out)[4]) {
    Ui& ui = Engine::Get().GetUi();
    // A screen made this frame has not been laid out yet: its corners would all sit at the origin.
    ui.Layout();
    Vec2 corners[4]; // canvas units: lower left, upper left, upper right, lower right
    area.CanvasCorners(corners);
    float scale = ui.PixelsPerUnit();
    Vec2i screen = ui.ScreenPixels();
    // Canvas corners count up from the lower left, while the top and right margins count inwards
    // from the opposite edges. At scale 2 on a 1000x600 screen, an area from (50, 20) to (450,
    // 250) gives left 100, top 600 - 500 = 100, right 1000 - 900 = 100 and bottom 40.
    out[0] = static_cast<int>(std::lround(corners[0].x * scale));
    out[1] = static_cast<int>(std::lround(screen.y - corners[1].y * scale));
    out[2] = static_cast<int>(std::lround(screen.x - corners[2].x * scale));
    out[3] = static_cast<int>(std::lround(corners[0].y * scale));
}

void WebViewComponent::Describe(Class<WebViewComponent>& c) {
    c.Field("_webViewArea", &WebViewComponent::_webViewArea);
    c.Field("_LoadingSpinner", &WebViewComponent::_LoadingSpinner);
    c.Field("_WebViewInvokeTime", &WebViewComponent::_WebViewInvokeTime);
    c.Field("_ReloadOnAutoLogin", &WebViewComponent::_ReloadOnAutoLogin);
    c.Field("_WebViewGameType", &WebViewComponent::_WebViewGameType);
    c.Field("_WebViewScroll", &WebViewComponent::_WebViewScroll);
    c.Method("CallSetMargin", &WebViewComponent::CallSetMargin);
    c.Method("OnChange", &WebViewComponent::OnChange);
    c.Method("InvokeWebView", &WebViewComponent::InvokeWebView);
    c.Method("OnPopupInit", &WebViewComponent::OnPopupInit);
    c.Method("OnAllPopupClosed", &WebViewComponent::OnAllPopupClosed);
}

namespace {
// One list serves both AddListener and RemoveListener, so a key added here is also unsubscribed on
// destruction.
const std::vector<BroadcastKeys> kListenedKeys = {BroadcastKeys::ReloadGame, BroadcastKeys::PurchaseCompleted,
                                                  BroadcastKeys::NetworkStatus};
} // namespace

void WebViewComponent::OnCreated() {
    BroadcastManager::AddListener(Ref<Component>(this), kListenedKeys);
    InvokeWebView();
}

// A NetworkStatus without an int as its first datum is ignored. ReloadGame is checked for the slot
// type here; the other two handlers check it themselves.
void WebViewComponent::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key == BroadcastKeys::NetworkStatus) {
        if (auto state = datas ? datas->At<int>(0) : std::nullopt) OnNetworkStatus(*state);
    } else if (key == BroadcastKeys::PurchaseCompleted) {
        OnPurchaseCompleted();
    } else if (key == BroadcastKeys::ReloadGame && _WebViewGameType == WebviewGameType::Slot) {
        ReloadGame();
    }
}

// Turns the spinner on; in this class only the page's kambi_page_loaded message turns it off
// again.
void WebViewComponent::InvokeWebView() {
    Start(SetUpTask());
    SetSpinner(true);
}

void WebViewComponent::OnChange() { InvokeWebView(); }

Task WebViewComponent::SetUpTask() {
    AttachWebView(Ref<Component>(this), _WebViewScroll);
    CallSetMargin();
    co_return;
}

void WebViewComponent::CallSetMargin() { Start(MarginTask()); }

// Measures at the end of the frame, after the frame's own changes to the screen. Without a
// _webViewArea the stored margins are sent: the defaults 800, 100, 0, 0 as long as none were
// measured.
Task WebViewComponent::MarginTask() {
    co_await EndOfFrame();
    LogInfo(kChannel, "[WebViewComponent] SetMarigins");
    if (_webViewArea) {
        int m[4];
        ScreenMargins(*_webViewArea, m);
        mLeft = m[0], mTop = m[1], mRight = m[2], mBottom = m[3];
        Vec2i screen = Engine::Get().GetUi().ScreenPixels();
        LogInfo(kChannel, "margins {} {} {} {}, screen {}x{}, view {}x{}", mLeft, mTop, mRight, mBottom, screen.x,
                screen.y, screen.x - mLeft - mRight, screen.y - mTop - mBottom);
    }
    WebViewPlugin::SetMargin(mLeft, mTop, mRight, mBottom);
}

// The stored values outlive the load: mGameUrl is the origin that page messages are checked
// against and the address OnAllPopupClosed loads again, and the id and provider go into the reload
// and balance requests.
void WebViewComponent::LoadURL(const std::string& url, const std::string& gameId, const std::string& gameProvider,
                               const std::string& iosProp) {
    mGameUrl = url;
    mGameId = gameId;
    mGameProvider = gameProvider;
    mGameConfig = iosProp;
    Start(LoadTask(url));
}

// Takes the address by value: the task can wait over several frames, when a reference to the
// caller's string might no longer hold. An empty address loads nothing.
Task WebViewComponent::LoadTask(std::string url) {
    LogInfo(kChannel, "[WebViewComponent] LoadWebURL INIT : ");
    if (url.empty()) co_return;
    while (!WebViewPlugin::Instance())
        co_await NextFrame();
    WebViewPlugin::LoadUrl(url);
    LogInfo(kChannel, "[WebViewComponent] LoadWebURL Triggered : {}", WebLogMask::Url(url));
}

void WebViewComponent::OnPopupInit() {
    LogInfo(kChannel, "[WebViewComponent] OnPopupInit");
    if (WebViewPlugin::Instance() && WebViewPlugin::IsVisible()) WebViewPlugin::Hide();
}

// A pop-up may have closed the shared view altogether. Then the view is attached again and the
// last game address loaded anew; otherwise the page is still there and only needs showing.
void WebViewComponent::OnAllPopupClosed() {
    LogInfo(kChannel, "[WebViewComponent] OnAllPopupClosed");
    if (WebViewPlugin::Instance()) {
        if (!WebViewPlugin::IsVisible()) WebViewPlugin::Show();
        return;
    }
    if (mGameUrl.empty()) return;
    Start(SetUpTask());
    Start(LoadTask(mGameUrl));
}

void WebViewComponent::WebViewStartLoad(const std::optional<WebViewContent>& result,
                                        const std::optional<std::string>& error) {
    LogWebViewLoad("WebViewStartLoad", result, error);
}

void WebViewComponent::WebViewFailLoad(const std::optional<WebViewContent>& result,
                                       const std::optional<std::string>& error) {
    LogWebViewLoad("WebViewFailLoad", result, error);
}

// The view stays hidden if a pop-up opened while the page was loading, as the page would be drawn
// over it; OnAllPopupClosed shows it later.
void WebViewComponent::WebViewFinishLoad(const std::optional<WebViewContent>& result,
                                         const std::optional<std::string>& error) {
    if (Obj().ActiveInHierarchy()) CallSetMargin();
    LogWebViewLoad("WebViewFinishLoad", result, error);
    if (!HasOpenPopup()) WebViewPlugin::Show();
}

// An unset hook counts as no pop-up open.
bool WebViewComponent::HasOpenPopup() const {
    auto& hook = WebViewAppLinks::Get().hasOpenPopup;
    return hook && hook();
}

void WebViewComponent::SetSpinner(bool on) {
    if (_LoadingSpinner) _LoadingSpinner->SetActive(on);
}

// Each check returns before any hook is called, so a refused message changes nothing. The order is
// result, origin, a string key, and for the three balance keys the presence of a page address.
void WebViewComponent::WebViewJSCallback(const std::optional<WebViewContent>& result,
                                         const std::optional<std::string>& error) {
    if (!result) {
        LogInfo(kChannel, "[WebViewJSCallback] WebViewContent = Data not found. : error = {}", error.value_or(""));
        return;
    }
    const Json& data = result->DataFromJS;
    LogInfo(kChannel, "[WebViewJSCallback] WebViewContent = {}", WebLogMask::Url(result->URL.value_or("")));
    // Only the page this screen loaded is heard: one it has moved on to elsewhere is not the game.
    if (result->URL && !mGameUrl.empty() && OriginOf(*result->URL) != OriginOf(mGameUrl)) {
        LogWarning(kChannel, "a message from a page of another origin than the game's is dropped");
        return;
    }
    if (!data.IsObject() || !data["key"].IsString()) return;
    std::string key = data["key"].Text();
    // A message that came by the app's address carries no page address: any frame of the page can send one that way,
    // so it may not ask for or move the balance. Only the bridge, which hears the game's own top frame, may.
    const bool balance =
        key == JSCallBackKeys::SCORE || key == JSCallBackKeys::SET_SCORE || key == JSCallBackKeys::WAGER;
    if (balance && !result->URL) {
        LogWarning(kChannel, "a balance message that did not come by the page bridge is dropped");
        return;
    }
    auto& links = WebViewAppLinks::Get();
    if (key == JSCallBackKeys::SET_SCORE) {
        std::string score = data["score"].Text();
        if (score.empty()) return;
        // The amount is checked before mBalanceBeforeWager is dropped, so a bad report leaves the
        // old balance there for spin_stop to put back. Zero is accepted.
        auto claimed = Decimal::Parse(score);
        if (!claimed || *claimed < Decimal()) {
            LogWarning(kChannel, "the page's balance is not an amount: ignored");
            return;
        }
        // The spin has reported its result, so the following spin_stop must not bring back the
        // balance from before the wager.
        mBalanceBeforeWager.reset();
        TakePageBalance(*claimed);
    } else if (key == JSCallBackKeys::WAGER) {
        // With 100 stored, a wager of 30 broadcasts 70 and remembers 100. A wager of exactly 100
        // also passes and broadcasts 0, while one of 101 is dropped.
        auto wager = Decimal::Parse(data["wager"].Text());
        if (!wager || *wager <= Decimal()) return;
        const Decimal before = links.storedChipBalance ? links.storedChipBalance() : Decimal();
        const Decimal left = before - *wager;
        if (left < Decimal()) return; // more than the player has: the page will hear so from the server
        // Only the first wager since the last set_score or spin_stop is remembered, so several
        // bets in one spin are undone together, back to the balance before the first.
        if (!mBalanceBeforeWager) mBalanceBeforeWager = before;
        if (links.broadcastChipBalance) links.broadcastChipBalance(left.ToString());
    } else if (key == JSCallBackKeys::SPIN_STOP) {
        // The exchange empties the member while reading it, so one wager is undone at most once.
        // After a wager of 30 from 100 with no accepted set_score, 100 is broadcast here, ahead of
        // the spin stop; after an accepted one there is nothing to undo.
        if (auto before = std::exchange(mBalanceBeforeWager, std::nullopt); before && links.broadcastChipBalance)
            links.broadcastChipBalance(before->ToString());
        if (links.broadcastSpinStop) links.broadcastSpinStop(true);
    } else if (key == JSCallBackKeys::SCORE) {
        // Without a balance hook the page is answered with a zero balance rather than left without
        // a reply.
        Decimal balance = links.storedChipBalance ? links.storedChipBalance() : Decimal();
        WebViewPlugin::SendToJSInterface(
            Json::MakeObject().SetText("key", JSCallBackKeys::SCORE).SetText("score", balance.ToString()).Dump());
    } else if (key == JSCallBackKeys::LOWCREDITS || key == JSCallBackKeys::BUYCHIPS) {
        if (links.openChipStore) links.openChipStore();
    } else if (key == JSCallBackKeys::LOBBY) {
        if (links.openLobby) links.openLobby(links.lobbyType && links.lobbyType() == "VIP");
    } else if (key == JSCallBackKeys::KAMBI_PAGE_LOADED) {
        SetSpinner(false);
    }
}

// With a wallet hook the claimed amount is only compared, for the log, and no answer means no
// broadcast. The callback captures the amount by value and not the component, so it can run after
// this screen has gone.
void WebViewComponent::TakePageBalance(const Decimal& claimed) {
    auto& links = WebViewAppLinks::Get();
    if (!links.askChipBalance) {
        if (links.broadcastChipBalance) links.broadcastChipBalance(claimed.ToString());
        return;
    }
    // The page only says what it was told: the header shows what the wallet holds once the spin is drawn.
    links.askChipBalance(mGameId, mGameProvider, [claimed](std::optional<Decimal> balance) {
        if (!balance) return LogWarning(kChannel, "the wallet did not answer the balance after the page's spin");
        if (*balance != claimed) LogWarning(kChannel, "the page's balance is not the wallet's: the wallet's is shown");
        auto& links = WebViewAppLinks::Get();
        if (links.broadcastChipBalance) links.broadcastChipBalance(balance->ToString());
    });
}

// Reloads once per renewed session: state 3 sets the flag, and the next state 5 clears it and
// reloads. A 5 with no 3 before it does nothing, and states in between leave the flag set.
void WebViewComponent::OnNetworkStatus(int state) {
    if (_WebViewGameType != WebviewGameType::Slot) return;
    if (state == kReAuthenticating) {
        pIsSessionResumed = true;
        return;
    }
    if (state != kReady || !pIsSessionResumed) return;
    // Cleared even when _ReloadOnAutoLogin is off, so an old sign-in is not carried over to a
    // later ready state.
    pIsSessionResumed = false;
    if (_ReloadOnAutoLogin) ReloadGame();
}

void WebViewComponent::OnPurchaseCompleted() {
    if (_WebViewGameType == WebviewGameType::Slot) ReloadGame();
}

void WebViewComponent::ReloadGame() {
    auto& links = WebViewAppLinks::Get();
    if (links.sendGameReload) {
        // The answer may come after this screen has gone: it follows the component by reference.
        Ref<WebViewComponent> self(this);
        links.sendGameReload(mGameId, mGameProvider, [self](WebResponseStatus status, const std::string& body) {
            if (self) self->SlotGameReloadListener(status, body);
        });
    }
    // A reload ends whatever spin the page had running. The stop carries no datum: it releases the notifications
    // held for the spin and leaves a balance the header holds to the reloaded page's own spin stop.
    if (links.broadcastSpinStop) links.broadcastSpinStop(std::nullopt);
}

// Fail and ServerError report an error and leave the current page loaded. Only Success has its
// body read, and it must bring all four fields non-empty before anything is loaded.
void WebViewComponent::SlotGameReloadListener(WebResponseStatus status, const std::string& body) {
    auto& links = WebViewAppLinks::Get();
    auto hideStatus = [&] {
        if (links.showStatus) links.showStatus(false);
    };
    if (status == WebResponseStatus::Fail || status == WebResponseStatus::ServerError) {
        hideStatus();
        if (links.reportLoadError) links.reportLoadError("Server_ServerError");
        return;
    }
    if (status != WebResponseStatus::Success) return;
    Json reply = Json::Parse(body);
    std::string url = reply["weburl"].Text(), gameId = reply["gameid"].Text(), provider = reply["provider"].Text(),
                config = reply["iosegqp"].Text();
    if (!url.empty() && !EditionSettings::IsOwnPage(url)) {
        LogWarning(kChannel, "the reload answer's game address is not on the game's host: refused");
        // Emptying the address sends a refused one down the same InvalidData path as a missing
        // one, so LoadURL never sees it.
        url.clear();
    }
    if (url.empty() || gameId.empty() || provider.empty() || config.empty()) {
        if (links.reportLoadError) links.reportLoadError("InvalidData");
    } else {
        LoadURL(url, gameId, provider, config);
    }
    hideStatus();
}

// The view is hidden at once when focus goes, but comes back only after the delay in
// ShowAfterFocus.
void WebViewComponent::OnAppFocus(bool focused) {
    if (!focused) {
        if (WebViewPlugin::Instance() && WebViewPlugin::Instance()->IsPluginInitialized()) WebViewPlugin::Hide();
        return;
    }
    Start(ShowAfterFocus());
}

Task WebViewComponent::ShowAfterFocus() {
    co_await Seconds(_WebViewInvokeTime);
    // Checked after the wait, not before: during it the view may have been closed or a pop-up
    // opened.
    if (WebViewPlugin::Instance() && WebViewPlugin::Instance()->IsPluginInitialized() && !HasOpenPopup())
        WebViewPlugin::Show();
}

// Unsubscribes first, so no broadcast can start a reload on a screen that is going. The page is
// then replaced by a blank one before the view is released.
void WebViewComponent::OnDestroyed() {
    BroadcastManager::RemoveListener(kListenedKeys, Ref<Component>(this));
    WebViewPlugin::LoadAboutBlank();
    WebViewPlugin::DeInit(true);
    mGameUrl.clear();
}

HV_COMPONENT(WebViewComponent);

} // namespace hv
