#pragma once
// A test scene for the web view's margins in each orientation: the view fills the area that `_BGSprite2D` marks
// (or the fixed margins without one), again whenever that area changes size; the buttons turn the screen and set
// the margins again, and load `URL`. Load events and page messages are logged. Leaving the scene shuts the web
// view down.
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include "media/web/IWebViewCallBack.h"
#include <string>

namespace hv {

class TestWebViewOrientation final : public Component, public IWebViewCallBack {
public:
    static void Describe(Class<TestWebViewOrientation>& c);

    Ref<Object> _BGSprite2D;
    int mLeft = 100, mRight = 100, mTop = 120, mBottom = 20; // pixels, without an area
    std::string URL;
    bool isLoadURLCalled = false;
    bool isTriggerWebViewOnStart = true;

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void InitWebView();
    void OnClickPortrait();
    void OnClickLandscape();
    void OnClickReload();

    /// The margins in use: from the area when there is one, else the fixed ones (left, top, right, bottom).
    void Margins(int (&out)[4]) const;

    void WebViewStartLoad(const std::optional<WebViewContent>& result,
                          const std::optional<std::string>& error) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) override;
    void WebViewJSCallback(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;

private:
    void SetMargins();
    Task LoadWhenReady(std::string url);
    Vec2i mScreen{-1, -1};
};

} // namespace hv
