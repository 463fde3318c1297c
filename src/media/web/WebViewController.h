#pragma once
// The web-page pop-up: a title, the page over the pop-up's web area, and either a close footer (WebView) or, after a
// sign-in, an accept footer (TermsOfService) with an agreement toggle and an accept button.
//
// Contract:
//  - At most one is open: Init while one is open loads the blank page, stops its tasks and re-targets it.
//  - The terms count as accepted only when the acceptance request answers Success; any other answer leaves the
//    pop-up open (showing the answer's alert when it has one).
//  - The back key never closes the terms: it asks whether to leave the game.
//  - The margins follow the web area once a second while the pop-up lives.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/web/WebViewAppLinks.h"

namespace hv {

class Label;
class Button;
class Toggle;

enum class WebViewType { WebView = 0, TermsOfService = 1 };

class WebViewController final : public Component {
public:
    static constexpr const char* kTemplate = "media/WebViewPopup";                 // landscape
    static constexpr const char* kPortraitTemplate = "media/WebViewPopupPortrait"; // the sign-in screens
    static constexpr const char* kAcceptTermsKey = "WXB_ACCEPT_TERMS";
    static constexpr float kClickAnimSeconds = 1.0f;
    static constexpr float kMarginRefreshSeconds = 1.0f;
    static constexpr float kBlankWaitSeconds = 0.3f;

    static void Describe(Class<WebViewController>& c);

    static Ref<WebViewController> Init(Ref<Object> UIParent, const std::string& title, const std::string& url,
                                       WebViewType type, bool ignoreBackAction, bool isPortraitTos);
    static bool IsActive() { return static_cast<bool>(mInstance); }
    static Ref<WebViewController> Instance() { return mInstance; }

    void OnClickAcceptBtn();
    void OnValueChangeAcceptAgreement(bool agreed);
    void ShowWebView();
    void HideWebView();
    void Enable() { ShowWebView(); }
    void Disable() { HideWebView(); }
    /// From the pop-up stack: the pop-up became visible or hidden while active.
    void OnStateChanged(bool isVisible, bool isActive);
    void OnClickBackListener();
    void PopupTurnedOn() {}
    void PopupTurnedOff() { OnClickBackListener(); }
    void AcceptTermsOfServiceListener(WebResponseStatus status, bool hasAlert);
    void AlertDialogActionListener(const std::string& command);

    WebViewType Type() const { return mWebViewType; }
    bool IsClosing() const { return mClosing; }

    void OnDestroyed() override;

    Ref<Label> _HeaderLabel;
    Ref<Object> _Header, _AcceptanceFooter, _CloseFooter;
    Ref<Button> _AcceptBtn, _CloseBtn;
    Ref<Toggle> _AgreementCheckBox;
    Ref<Object> _WebViewArea;
    bool isClickAnimAdded = false;
    bool _IgnoreBackAction = false;

private:
    Task SetUpTask();
    Task MarginTask();
    Task Deinit();
    void SendMargins();
    void WireControls();

    static Ref<WebViewController> mInstance;
    Ref<Object> mPopupRoot; // the instantiated template
    std::string _URLToLoad;
    WebViewType mWebViewType = WebViewType::WebView;
    bool mWired = false;
    bool mClosing = false;
};

/// Where web-view pop-ups go when the caller gives no parent: a canvas of their own, below the page itself.
Ref<Object> WebViewPopupCanvas();

} // namespace hv
