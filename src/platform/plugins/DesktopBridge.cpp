/*
 * Owns the plugins and routes each call to one of them by class name. The plugins share mQueue for
 * what they report later, and the engine collects it with DrainMessages.
 */
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/DeepLinkPlugin.h"
#include "platform/plugins/DevicePropertiesPlugin.h"
#include "platform/plugins/LocationPlugin.h"
#include "platform/plugins/PaymentGatewayPlugin.h"
#include "platform/plugins/PushPlugin.h"

namespace hv {

// Call this once: a second call throws at the first plugin, whose name is already taken.
void DesktopBridge::AddStandardPlugins(const Setup& setup) {
    Add(std::make_unique<DevicePropertiesPlugin>(mQueue, setup.dataFolder));
    Add(std::make_unique<SystemPropertiesPlugin>(mQueue));
    Add(std::make_unique<DeepLinkPlugin>(mQueue));
    Add(std::make_unique<PushPlugin>(mQueue, setup.dataFolder));
    Add(std::make_unique<LocationPlugin>(mQueue, setup.locationSetting, setup.geofenceReport));
    Add(std::make_unique<NetworkInfoPlugin>(mQueue));
    Add(std::make_unique<PaymentGatewayPlugin>(mQueue));
}

void DesktopBridge::Add(std::unique_ptr<DesktopPlugin> plugin) {
    // Copied before the plugin is moved into the map, as both the key and the error text need it.
    std::string name = plugin->ClassName();
    if (!mPlugins.emplace(name, std::move(plugin)).second) throw BridgeError("plugin " + name + " registered twice");
}

Json DesktopBridge::Call(std::string_view className, std::string_view method, const Json& args) {
    auto it = mPlugins.find(className);
    if (it == mPlugins.end()) throw BridgeError("no plugin of class " + std::string(className));
    return it->second->Call(method, args);
}

} // namespace hv
