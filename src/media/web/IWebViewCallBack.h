#pragma once
// Who hears the web view's load events and page messages. Implemented by components, which the plugin holds by
// reference: a listener that has gone simply hears nothing.
#include "media/web/WebViewPluginResponse.h"

namespace hv {

class IWebViewCallBack {
public:
    virtual ~IWebViewCallBack() = default;
    virtual void WebViewStartLoad(const std::optional<WebViewContent>& result,
                                  const std::optional<std::string>& error) = 0;
    virtual void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                                   const std::optional<std::string>& error) = 0;
    virtual void WebViewFailLoad(const std::optional<WebViewContent>& result,
                                 const std::optional<std::string>& error) = 0;
    virtual void WebViewJSCallback(const std::optional<WebViewContent>& result,
                                   const std::optional<std::string>& error) = 0;
};

} // namespace hv
