#include "media/device/DeepLinkHandlerPlugin.h"

#include "app/core/PersistentObject.h"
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
    auto plugin = AddPersistent<DeepLinkHandlerPlugin>(GoName);
    plugin->mObjectName = objectName;
    plugin->mMethodName = methodName;
    auto* bridge = MediaPlatform::Bridge();
    if (!bridge || !bridge->HasPlugin(kPluginClass)) return; // no native service: links never come
    if (!DeepLinkContext) {
        DeepLinkContext = bridge->Call(kPluginClass, "Instance", Json::MakeArray())["available"].Bool();
        if (DeepLinkContext) LogDebug("deeplink", "DeepLinkContext : Object Initialized");
    }
    if (!DeepLinkContext) return;
    auto args = Json::MakeArray();
    args.PushText(objectName);
    args.PushText(methodName);
    bridge->Call(kPluginClass, "InitService", args);
}

void DeepLinkHandlerPlugin::OnDestroyed() {
    // The service itself stays for the process, so that a later configuration finds it again.
    auto* bridge = MediaPlatform::Bridge();
    if (DeepLinkContext && bridge && bridge->HasPlugin(kPluginClass))
        bridge->Call(kPluginClass, "DeInitService", Json::MakeArray());
}

} // namespace hv
