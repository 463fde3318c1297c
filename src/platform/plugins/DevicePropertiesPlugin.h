#pragma once
// Facts about this machine, as a phone's device plugin gives them: operating system and version, model "Desktop",
// screen size (of the first display, once video is up; else 0), locale, and a device id that stays the same for a
// data folder.
#include "platform/plugins/DesktopPlugin.h"
#include "platform/plugins/StoredId.h"

#include <filesystem>

namespace hv {

class DevicePropertiesPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "DeviceProperties";
    DevicePropertiesPlugin(BridgeQueue& queue, const std::filesystem::path& dataFolder);

    /// The locale as "en-US", from the environment; "en-US" when it names none.
    static std::string Locale();
    /// The data folder's device id, which this plugin answers with too.
    const std::string& DeviceId() const { return mDeviceId; }
    /// Why a device id made on this start could not be stored, once its write is done; empty when it was.
    std::string DeviceIdProblem() { return mStoredId.Problem(); }

private:
    Json Properties() const;
    StoredId mStoredId;
    std::string mDeviceId;
};

/// Receives what the client hands the native side at start-up ("Init" [the properties as JSON text]): service
/// addresses, identities and the session token. A desktop has no native uploads that would use them; they are kept
/// in memory only, for the life of the process.
class SystemPropertiesPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "SystemProperties";
    explicit SystemPropertiesPlugin(BridgeQueue& queue);
    const Json& Received() const { return mReceived; }

private:
    Json mReceived = Json::MakeObject();
};

} // namespace hv
