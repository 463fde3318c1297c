#pragma once
// Deep links on desktop. "Instance" says the service is there ({"available": true}); "InitService" [objectName,
// methodName] names who hears of links and "DeInitService" [] stops telling them. The program hands links in with
// Deliver() (from its arguments or its local socket). A link that comes while nobody listens is held and sent on the
// next InitService. Each link goes out as {"url": ...}.
#include "platform/plugins/DesktopPlugin.h"

namespace hv {

class DeepLinkPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "DeepLink";
    static constexpr const char* kDefaultMethod = "OnDeepLink";
    explicit DeepLinkPlugin(BridgeQueue& queue);

    void Deliver(std::string url);
    /// {"objectName", "method"} of the listener, empty while nobody listens.
    const Json& Configuration() const { return mConfiguration; }

private:
    Json InitService(const Json& args);
    Json DeInitService();

    Json mConfiguration = Json::MakeObject();
    Target mTarget;
    std::vector<std::string> mHeld;
};

} // namespace hv
