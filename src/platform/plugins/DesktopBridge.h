#pragma once
// IPluginBridge on desktop: the plugins registered in code (WithStandardPlugins adds the ones this folder has),
// looked up by class name, and the queue they report through.
#include "engine/platform/Bridge.h"
#include "platform/plugins/BridgeQueue.h"
#include "platform/plugins/DesktopPlugin.h"
#include "platform/plugins/LocationPlugin.h"

#include <filesystem>
#include <memory>

namespace hv {

class DesktopBridge final : public IPluginBridge {
public:
    struct Setup {
        std::filesystem::path dataFolder;             // where the device id and push token are kept
        std::function<std::string()> locationSetting; // read on each location call; see LocationPlugin
        LocationPlugin::Report geofenceReport;        // where fence crossings go; none: not reported
    };

    DesktopBridge() = default;
    /// The device properties, deep link, push, location and payment-gateway plugins.
    void AddStandardPlugins(const Setup& setup);
    /// Registers a plugin built on Queue(); a class name registered twice throws BridgeError.
    void Add(std::unique_ptr<DesktopPlugin> plugin);
    BridgeQueue& Queue() { return mQueue; }
    /// The plugin of that class name cast to its type, or null: for the code that wires in deep links and pushes.
    template <class T> T* Find(std::string_view className) {
        auto it = mPlugins.find(className);
        return it == mPlugins.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    bool HasPlugin(std::string_view className) const override { return mPlugins.find(className) != mPlugins.end(); }
    Json Call(std::string_view className, std::string_view method, const Json& args) override;
    void DrainMessages(std::vector<BridgeMessage>& out) override { mQueue.Drain(out); }

private:
    BridgeQueue mQueue;
    std::map<std::string, std::unique_ptr<DesktopPlugin>, std::less<>> mPlugins;
};

} // namespace hv
