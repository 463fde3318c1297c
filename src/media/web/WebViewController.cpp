/*
 * Shows a web page or the terms of service in a single pop-up and closes it again. Init creates
 * the pop-up, or reuses the open one for a new address, then starts SetUpTask, which prepares the
 * web view, loads the page and leaves MarginTask running to keep it in place. A plain page closes
 * straight from its button; the terms close once the server has accepted them, and their back
 * action raises an alert instead. Deinit and OnDestroyed share the clean-up through mInstance, so
 * whichever comes first releases the view.
 */
#include "media/web/WebViewController.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"

namespace hv {
namespace {

constexpr const char* kChannel = "webview";
constexpr const char* kPopupCanvasName = "WebViewPopups";
constexpr int kPopupSortingOrder = 900; // above screens, below the page drawn by the web view
constexpr const char* kExit = "EXIT";

} // namespace

Ref<WebViewController> WebViewController::mInstance;

// Tries the scene's own canvas, then a root made by an earlier call, and creates one only when
// both are missing. Finding it by name keeps repeated calls from piling up canvases.
Ref<Object> WebViewPopupCanvas() {
    auto& links = WebViewAppLinks::Get();
    if (links.popupCanvas)
        if (Ref<Object> canvas = links.popupCanvas()) return canvas;
    World& world = Engine::Get().GetWorld();
    if (Ref<Object> existing = world.FindRoot(kPopupCanvasName)) return existing;
    Ref<Object> root = world.Create(kPopupCanvasName);
    root->Add<Canvas>()->sortingOrder = kPopupSortingOrder;
    return root;
}

void WebViewController::Describe(Class<WebViewController>& c) {
    c.Field("_HeaderLabel", &WebViewController::_HeaderLabel);
    c.Field("_Header", &WebViewController::_Header);
    c.Field("_AcceptanceFooter", &WebViewController::_AcceptanceFooter);
    c.Field("_CloseFooter", &WebViewController::_CloseFooter);
    c.Field("_AcceptBtn", &WebViewController::_AcceptBtn);
    c.Field("_CloseBtn", &WebViewController::_CloseBtn);
    c.Field("_AgreementCheckBox", &WebViewController::_AgreementCheckBox);
    c.Field("_WebViewArea", &WebViewController::_WebViewArea);
    c.Field("isClickAnimAdded", &WebViewController::isClickAnimAdded);
    c.Method("OnClickAcceptBtn", &WebViewController::OnClickAcceptBtn);
    c.Method("OnValueChangeAcceptAgreement", &WebViewController::OnValueChangeAcceptAgreement);
    c.Method("OnClickBackListener", &WebViewController::OnClickBackListener);
}

// Both templates must exist, whichever is asked for. A reused pop-up keeps the template it was
// made from, so isPortraitTos counts only when a new one is created.
Ref<WebViewController> WebViewController::Init(Ref<Object>, const std::string& title, const std::string& url,
                                               WebViewType type, bool ignoreBackAction, bool isPortraitTos) {
    Assets& assets = Engine::Get().GetAssets();
    if (!assets.HasTemplate(kTemplate) || !assets.HasTemplate(kPortraitTemplate)) {
        LogError(kChannel, "Unable to Load WebView Config Not Set or unavailable");
        return nullptr;
    }
    if (!mInstance) {
        // The parent argument is not used: the pop-up always goes on the pop-up canvas.
        Ref<Object> popup = assets.Instantiate(isPortraitTos ? kPortraitTemplate : kTemplate, WebViewPopupCanvas());
        mInstance = popup->GetInChildren<WebViewController>(true);
        if (!mInstance) {
            LogError(kChannel, "Unable to Load WebView Config Not Set or unavailable");
            DestroyNow(popup);
            return nullptr;
        }
        mInstance->mPopupRoot = popup;
    } else {
        WebViewPlugin::LoadAboutBlank();
        // Ends the earlier page's set-up and its endless margin loop. Otherwise each reuse would
        // add another loop, and a waiting set-up could still load its page.
        mInstance->StopTasks();
    }
    WebViewController& self = *mInstance;
    self.WireControls();
    self._URLToLoad = url;
    if (self._HeaderLabel) self._HeaderLabel->SetText(title);
    self.mWebViewType = type;
    bool terms = type == WebViewType::TermsOfService;
    if (self._AcceptanceFooter) self._AcceptanceFooter->SetActive(terms);
    if (self._CloseFooter) self._CloseFooter->SetActive(!terms);
    if (self._Header && !terms) self._Header->SetActive(true);
    // The player ticks the agreement each time the terms are shown.
    if (terms && self._AgreementCheckBox) self._AgreementCheckBox->SetIsOnWithoutNotify(false);
    self.Start(self.SetUpTask());
    // The checkbox was cleared without a notification, so its handler is called by hand to bring
    // the accept button into line: for the terms it starts out disabled.
    self.OnValueChangeAcceptAgreement(self._AgreementCheckBox && self._AgreementCheckBox->IsOn());
    self._IgnoreBackAction = ignoreBackAction;
    return mInstance;
}

namespace {

/// The text of a kit button or checkbox, whose label is the child named `child`.
void SetChildText(const Ref<Component>& control, const char* child, const char* key) {
    if (!control) return;
    if (Ref<Object> labelObject = control->Owner()->FindDeep(child))
        if (auto label = labelObject->Get<Label>()) label->SetKey(key);
}

} // namespace

// Init calls this on each use, also for a reused pop-up. Without the flag the handlers would be
// added again and one tap would run them twice.
void WebViewController::WireControls() {
    if (mWired) return;
    mWired = true;
    SetChildText(Ref<Component>(_AcceptBtn.Get()), "Label", "WEBVIEW_ACCEPT");
    SetChildText(Ref<Component>(_CloseBtn.Get()), "Label", "WEBVIEW_CLOSE");
    SetChildText(Ref<Component>(_AgreementCheckBox.Get()), "text", "WEBVIEW_AGREE");
    if (_AcceptBtn) _AcceptBtn->onClick.Add(Callback<>::Bind(this, &WebViewController::OnClickAcceptBtn));
    if (_CloseBtn) _CloseBtn->onClick.Add(Callback<>::Bind(this, &WebViewController::OnClickBackListener));
    if (_AgreementCheckBox)
        _AgreementCheckBox->onValueChanged.Add(
            Callback<bool>::Bind(this, &WebViewController::OnValueChangeAcceptAgreement));
}

Task WebViewController::SetUpTask() {
    while (!mInstance)
        co_await NextFrame();
    if (WebViewPlugin::Instance()) {
        // A view left by another screen is blanked and given kBlankWaitSeconds to clear, so that
        // its old page does not show in this pop-up.
        WebViewPlugin::LoadAboutBlank();
        WebViewPlugin::SetScrollEnable(true);
        co_await Seconds(kBlankWaitSeconds);
    }
    WebViewPlugin::Init(nullptr); // this pop-up follows no load events
    // The margins go out before the page is loaded and shown, so it does not first appear at
    // another screen's position.
    SendMargins();
    WebViewPlugin::LoadUrl(_URLToLoad);
    WebViewPlugin::Show();
    Start(MarginTask());
    co_await EndOfFrame();
}

// Has no end of its own: it sends the margins again every kMarginRefreshSeconds, so the page
// follows a resized or rotated layout, until the component's tasks are stopped.
Task WebViewController::MarginTask() {
    while (true) {
        LogInfo(kChannel, "[WebViewComponent] SetMarigins");
        SendMargins();
        co_await Seconds(kMarginRefreshSeconds);
    }
}

// Without a _WebViewArea all four margins are zero, and the page covers the whole window.
void WebViewController::SendMargins() {
    int m[4] = {0, 0, 0, 0};
    if (_WebViewArea) ScreenMargins(*_WebViewArea, m);
    WebViewPlugin::SetMargin(m[0], m[1], m[2], m[3]);
}

void WebViewController::OnValueChangeAcceptAgreement(bool agreed) {
    // The toggle on means the player agrees: only then may the terms be accepted.
    if (_AcceptBtn) _AcceptBtn->SetInteractable(agreed);
}

void WebViewController::ShowWebView() {
    if (WebViewPlugin::Instance() && !WebViewPlugin::IsVisible()) WebViewPlugin::Show();
}

void WebViewController::HideWebView() {
    if (WebViewPlugin::Instance() && WebViewPlugin::IsVisible()) WebViewPlugin::Hide();
}

// Changes reported with isActive false are ignored, whatever isVisible says.
void WebViewController::OnStateChanged(bool isVisible, bool isActive) {
    if (!isActive) return;
    if (isVisible)
        Enable();
    else
        Disable();
}

// A plain page closes, and mClosing keeps a second tap during the click animation from starting a
// second Deinit. The terms cannot be closed this way: the alert offers to leave the app, and
// without an alert hook nothing happens.
void WebViewController::OnClickBackListener() {
    if (mWebViewType == WebViewType::WebView) {
        if (!mClosing) Start(Deinit());
        return;
    }
    auto& links = WebViewAppLinks::Get();
    if (!links.showAlert) return;
    Ref<WebViewController> self(this);
    links.showAlert(kAcceptTermsKey, [self](const std::string& command) {
        if (self) self->AlertDialogActionListener(command);
    });
}

// Serves both the back alert and the server's alert, so "EXIT" asks to quit from either one.
void WebViewController::AlertDialogActionListener(const std::string& command) {
    auto& links = WebViewAppLinks::Get();
    if (command == kExit && links.quitApp) links.quitApp();
    // "CANCEL" and anything else leave the pop-up open.
}

void WebViewController::OnClickAcceptBtn() {
    auto& links = WebViewAppLinks::Get();
    if (links.showStatus) links.showStatus(true);
    if (!links.sendAcceptTerms) return;
    Ref<WebViewController> self(this);
    // The answer may come after the pop-up has gone. The status dialog is then hidden here, since
    // no listener is left to do it and it would stay on screen.
    links.sendAcceptTerms([self](WebResponseStatus status, bool hasAlert) {
        if (self)
            self->AcceptTermsOfServiceListener(status, hasAlert);
        else if (WebViewAppLinks::Get().showStatus)
            WebViewAppLinks::Get().showStatus(false);
    });
}

// Only Success clears the terms requirement and closes the pop-up. The status dialog raised by
// OnClickAcceptBtn is taken down on every outcome.
void WebViewController::AcceptTermsOfServiceListener(WebResponseStatus status, bool hasAlert) {
    auto& links = WebViewAppLinks::Get();
    if (status == WebResponseStatus::Success) {
        LogInfo(kChannel, "TOS Accept Req Success");
        if (links.setTermsRequired) links.setTermsRequired(false);
        if (!mClosing) Start(Deinit());
    } else if (hasAlert && links.showServerAlert) {
        // A redirection or a lost session is not an acceptance: the pop-up stays until the terms are accepted.
        Ref<WebViewController> self(this);
        links.showServerAlert([self](const std::string& command) {
            if (self) self->AlertDialogActionListener(command);
        });
    }
    if (links.showStatus) links.showStatus(false);
}

Task WebViewController::Deinit() {
    // Set before the wait, because the close button still takes taps during the animation.
    mClosing = true;
    if (isClickAnimAdded) co_await Seconds(kClickAnimSeconds);
    WebViewPlugin::Hide();
    WebViewPlugin::LoadAboutBlank();
    WebViewPlugin::DeInit(true);
    // Cleared before the object is destroyed: OnDestroyed then returns at its first check and does
    // not release the view a second time, when another screen may already be using it.
    mInstance = nullptr;
    Destroy(mPopupRoot ? mPopupRoot : Owner());
}

void WebViewController::OnDestroyed() {
    if (mInstance.Get() != this) return;
    mInstance = nullptr;
    // Gone without finishing its closing (its scene went, or it went during its closing animation): the page goes
    // too, or it would stay drawn over the next screen and take its taps.
    if (!WebViewPlugin::Instance()) return;
    WebViewPlugin::Hide();
    WebViewPlugin::LoadAboutBlank();
    WebViewPlugin::DeInit(true);
}

HV_COMPONENT(WebViewController);

} // namespace hv
