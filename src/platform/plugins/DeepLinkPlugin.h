#pragma once
// Deep links on desktop. "Configure" {objectName, method} names who hears of links; the program hands links in with
// Deliver() (from its arguments or its local socket). A link that comes before anyone listens is held and sent on
// Configure. Each link goes out as {"url": ...}.
#include "platform/plugins/DesktopPlugin.h"

namespace hv {

class DeepLinkPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "DeepLink";
    static constexpr const char* kDefaultMethod = "OnDeepLink";
    explicit DeepLinkPlugin(BridgeQueue& queue);

    void Deliver(std::string url);
    const Json& Configuration() const { return mConfiguration; }

private:
    Json Configure(const Json& args);

    Json mConfiguration = Json::MakeObject();
    Target mTarget;
    std::vector<std::string> mHeld;
};

} // namespace hv
