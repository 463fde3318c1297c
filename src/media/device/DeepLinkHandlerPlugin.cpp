#include "media/device/DeepLinkHandlerPlugin.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"

namespace hv {

HV_COMPONENT(DeepLinkHandlerPlugin);

bool DeepLinkHandlerPlugin::IsConfigured() {
    auto object = Engine::Exists() ? Engine::Get().GetWorld().FindRoot(GoName) : nullptr;
    return object && object->Get<DeepLinkHandlerPlugin>();
}

void DeepLinkHandlerPlugin::ConfigDeepLink(const std::string& objectName, const std::string& methodName) {
    if (IsConfigured()) return;
    auto object = Engine::Get().GetWorld().Create(GoName);
    object->MakePersistent();
    auto plugin = object->Add<DeepLinkHandlerPlugin>();
    plugin->mObjectName = objectName;
    plugin->mMethodName = methodName;
    auto* bridge = MediaPlatform::Bridge();
    if (!bridge || !bridge->HasPlugin(kPluginClass)) return; // no native service: links never come
    LogDebug("deeplink", "DeepLinkContext : Object Initialized");
    bridge->Call(kPluginClass, "Configure",
                 Json::MakeObject().SetText("objectName", objectName).SetText("method", methodName));
}

void DeepLinkHandlerPlugin::OnDestroyed() {
    // The desktop service has no way to stop: it keeps links for whoever configures it next.
}

} // namespace hv
