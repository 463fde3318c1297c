/*
 * Opens one sign-in page at a time in a pop-up and tears it down again. Init builds the pop-up
 * from its template, fills it and starts SetUpTask, which places the web view over the pop-up's
 * area and loads the address. The static mInstance marks the open pop-up from Init until
 * OnDestroyed. A tap on the close button goes to the back listener, whose answer decides whether
 * DeInit runs.
 */
#include "media/web/WebViewAuthHandler.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"

namespace hv {
namespace {

constexpr const char* kChannel = "webview";

} // namespace

Ref<WebViewAuthHandler> WebViewAuthHandler::mInstance;

void WebViewAuthHandler::Describe(Class<WebViewAuthHandler>& c) {
    c.Field("_HeaderLabel", &WebViewAuthHandler::_HeaderLabel);
    c.Field("_WebViewArea", &WebViewAuthHandler::_WebViewArea);
    c.Field("_LoadingGo", &WebViewAuthHandler::_LoadingGo);
    c.Field("_CloseBtn", &WebViewAuthHandler::_CloseBtn);
    c.Method("OnClickClosePopup", &WebViewAuthHandler::OnClickClosePopup);
}

// Returns null, after logging an error, when there is no parent, no template or a pop-up is
// already open; the open one is left as it is.
Ref<WebViewAuthHandler> WebViewAuthHandler::Init(Ref<Object> UIParent, const std::string& title, const std::string& url,
                                                 Ref<Component> webviewCall, Ref<Component> backListener,
                                                 bool ignoreBackAction) {
    Assets& assets = Engine::Get().GetAssets();
    if (!UIParent || !assets.HasTemplate(kTemplate) || mInstance) {
        LogError(kChannel, "Unable to Load WebView Config Not Set or unavailable");
        return nullptr;
    }
    Ref<Object> popup = assets.Instantiate(kTemplate, UIParent);
    Ref<WebViewAuthHandler> handler = popup->GetInChildren<WebViewAuthHandler>(true);
    if (!handler) {
        LogError(kChannel, "Unable to Load WebView Config Not Set or unavailable");
        DestroyNow(popup);
        return nullptr;
    }
    mInstance = handler;
    handler->mPopupRoot = popup;
    handler->_URL = url;
    if (handler->_HeaderLabel) handler->_HeaderLabel->SetText(title);
    if (handler->_CloseBtn)
        handler->_CloseBtn->onClick.Add(Callback<>::Bind(handler.Get(), &WebViewAuthHandler::OnClickClosePopup));
    // The task reads mInstance and _URL, so both are set before it starts.
    handler->Start(handler->SetUpTask(webviewCall));
    handler->backListener = backListener;
    handler->_IgnoreBackAction = ignoreBackAction;
    return handler;
}

Task WebViewAuthHandler::SetUpTask(Ref<Component> webviewCall) {
    while (!mInstance)
        co_await NextFrame();
    WebViewPlugin::Init(nullptr);
    int m[4] = {0, 0, 0, 0};
    if (_WebViewArea) ScreenMargins(*_WebViewArea, m);
    WebViewPlugin::SetMargin(m[0], m[1], m[2], m[3]);
    WebViewPlugin::SetCallBack(webviewCall);
    WebViewPlugin::LoadUrl(_URL);
    WebViewPlugin::Show();
    co_await EndOfFrame();
}

// With no back listener, or one that is not an IZentBackListener, the cast gives null and the
// pop-up stays open.
void WebViewAuthHandler::OnClickClosePopup() {
    auto* listener = dynamic_cast<IZentBackListener*>(backListener.Get());
    if (listener && listener->OnClickBack()) DeInit();
}

// Leaves mInstance set: OnDestroyed clears it, so Init keeps refusing until the old pop-up has
// gone.
void WebViewAuthHandler::DeInit() {
    if (mInstance) WebViewPlugin::DeInit(true);
    Destroy(mPopupRoot ? mPopupRoot : Owner());
}

void WebViewAuthHandler::ShowLoading(bool on) {
    if (_LoadingGo) _LoadingGo->SetActive(on);
}

void WebViewAuthHandler::OnDestroyed() {
    if (mInstance.Get() == this) mInstance = nullptr;
}

HV_COMPONENT(WebViewAuthHandler);

} // namespace hv
