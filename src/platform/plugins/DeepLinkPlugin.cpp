#include "platform/plugins/DeepLinkPlugin.h"

namespace hv {

DeepLinkPlugin::DeepLinkPlugin(BridgeQueue& queue) : DesktopPlugin(kClassName, queue) {
    Method("Configure", [this](const Json& args) { return Configure(args); });
    Method("GetConfiguration", [this](const Json&) { return mConfiguration.Clone(); });
}

Json DeepLinkPlugin::Configure(const Json& args) {
    mConfiguration = args.IsObject() ? args.Clone() : Json::MakeObject();
    mTarget = Target::From(args, "method", kDefaultMethod);
    auto held = std::move(mHeld);
    mHeld.clear();
    for (auto& url : held)
        Deliver(std::move(url));
    return Json::MakeObject().SetText("status", "configured");
}

void DeepLinkPlugin::Deliver(std::string url) {
    if (!mTarget.IsSet()) {
        mHeld.push_back(std::move(url));
        return;
    }
    Send(mTarget, Json::MakeObject().SetText("url", url));
}

} // namespace hv
