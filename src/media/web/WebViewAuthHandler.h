#pragma once
// The web sign-in pop-up: an outside sign-in page under a title, with a close button and a loading indicator. The
// caller hears the page's load events through its own listener and closes the pop-up when it has its result.
//
// Contract: at most one is open; Init while one is open (or without a parent) opens nothing. Closing asks the back
// listener, and only a listener that answers true lets it close.
#include "app/nav/IZentBackListener.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Label;
class Button;

/// Asked before a pop-up closes by the back key or its close button: true lets it close.
class WebViewAuthHandler final : public Component {
public:
    static constexpr const char* kTemplate = "media/WebAuthentication";

    static void Describe(Class<WebViewAuthHandler>& c);

    /// `webviewCall` hears the page's events (an IWebViewCallBack); `backListener` an IZentBackListener.
    static Ref<WebViewAuthHandler> Init(Ref<Object> UIParent, const std::string& title, const std::string& url,
                                        Ref<Component> webviewCall, Ref<Component> backListener, bool ignoreBackAction);
    static Ref<WebViewAuthHandler> Instance() { return mInstance; }

    void DeInit();
    void OnClickClosePopup();
    void OnClickBackListener() { OnClickClosePopup(); }
    void ShowLoading(bool on);

    void OnDestroyed() override;

    Ref<Label> _HeaderLabel;
    Ref<Object> _WebViewArea;
    Ref<Object> _LoadingGo;
    Ref<Button> _CloseBtn;
    bool _IgnoreBackAction = false;

private:
    Task SetUpTask(Ref<Component> webviewCall);

    static Ref<WebViewAuthHandler> mInstance;
    Ref<Object> mPopupRoot;
    Ref<Component> backListener;
    std::string _URL;
};

} // namespace hv
