#pragma once
// Shows one web page over a scene area (the landing page shows the operator's site this way). The page follows
// `enableWebview` when it finishes loading, so a page hidden with Hide stays hidden while the blank page loads.
// Pages cannot command the client through it: their messages are only logged.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/web/IWebViewCallBack.h"

namespace hv {

class WebViewLoader final : public Component, public IWebViewCallBack {
public:
    static void Describe(Class<WebViewLoader>& c);

    void LoadURL(const std::string& url);
    void Hide();
    /// Applies the area's margins again (once the screen around it has settled).
    void SetMarigins() { Start(MarginTask()); }
    void OnChange();
    void InvokeWebView() { OnChange(); }
    bool EnableWebview() const { return enableWebview; }

    void WebViewStartLoad(const std::optional<WebViewContent>& result,
                          const std::optional<std::string>& error) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) override;
    void WebViewJSCallback(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Ref<Object> _WebViewArea;
    Ref<Object> _LoadingSpinner;

private:
    Task SetUpTask();
    Task MarginTask();
    Task LoadTask(std::string url);
    void SetSpinner(bool on);

    bool enableWebview = false;
};

} // namespace hv
