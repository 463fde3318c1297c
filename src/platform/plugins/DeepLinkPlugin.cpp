/*
 * Passes links to a listener named by the engine, or holds them until there is one. InitService
 * sets mTarget and then replays mHeld in order of arrival; DeInitService clears the target, so
 * later links are held again.
 */
#include "platform/plugins/DeepLinkPlugin.h"

namespace hv {

DeepLinkPlugin::DeepLinkPlugin(BridgeQueue& queue) : DesktopPlugin(kClassName, queue) {
    Method("Instance", [](const Json&) { return Json::MakeObject().Set("available", Json::FromBool(true)); });
    Method("InitService", [this](const Json& args) { return InitService(args); });
    Method("DeInitService", [this](const Json&) { return DeInitService(); });
    Method("GetConfiguration", [this](const Json&) { return mConfiguration.Clone(); });
}

Json DeepLinkPlugin::InitService(const Json& args) {
    mConfiguration = Json::MakeObject();
    if (args.IsArray() && args.Count() >= 1) mConfiguration.SetText("objectName", args[0].Text());
    if (args.IsArray() && args.Count() >= 2) mConfiguration.SetText("method", args[1].Text());
    mTarget = Target::From(mConfiguration, "method", kDefaultMethod);
    // Moved to a local first: if the call named no object, Deliver puts each link back into mHeld,
    // which must not be the list being walked.
    auto held = std::move(mHeld);
    mHeld.clear();
    for (auto& url : held)
        Deliver(std::move(url));
    return Json::MakeObject();
}

Json DeepLinkPlugin::DeInitService() {
    // An empty objectName makes IsSet() false, which sends Deliver back to holding links.
    mTarget = {};
    mConfiguration = Json::MakeObject();
    return Json::MakeObject();
}

void DeepLinkPlugin::Deliver(std::string url) {
    if (!mTarget.IsSet()) {
        mHeld.push_back(std::move(url));
        return;
    }
    Send(mTarget, Json::MakeObject().SetText("url", url));
}

} // namespace hv
