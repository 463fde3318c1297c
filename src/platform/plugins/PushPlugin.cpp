#include "platform/plugins/PushPlugin.h"

namespace hv {

constexpr const char* kTokenFile = "push-token";

PushPlugin::PushPlugin(BridgeQueue& queue, const std::filesystem::path& dataFolder)
    : DesktopPlugin(kClassName, queue), mStoredToken(dataFolder / kTokenFile) {
    Method("Configure", [this](const Json& args) { return Configure(args); });
    Method("Register", [this](const Json&) { return Register(); });
    Method("Unregister", [this](const Json&) {
        mToken.clear();
        return Json::MakeObject().SetText("status", "unregistered");
    });
    Method("GetToken", [this](const Json&) { return Json::MakeObject().SetText("token", mToken); });
    Method("GetConfiguration", [this](const Json&) { return mConfiguration.Clone(); });
}

Json PushPlugin::Configure(const Json& args) {
    mConfiguration = args.IsObject() ? args.Clone() : Json::MakeObject();
    mMessages = Target::From(args, "method", kDefaultMethod);
    mTokens = Target::From(args, "tokenMethod", kDefaultTokenMethod);
    return Json::MakeObject().SetText("status", "configured");
}

Json PushPlugin::Register() {
    mToken = mStoredToken.Get();
    Send(mTokens, Json::MakeObject().SetText("token", mToken));
    SendHeld();
    return Json::MakeObject().SetText("status", "pending");
}

void PushPlugin::SendHeld() {
    auto held = std::move(mHeld);
    mHeld.clear();
    for (auto& text : held)
        Deliver(Json::Parse(text));
}

void PushPlugin::Deliver(const Json& payload) {
    if (mToken.empty() || !mMessages.IsSet()) {
        mHeld.push_back(payload.Dump());
        return;
    }
    Send(mMessages, payload);
}

} // namespace hv
