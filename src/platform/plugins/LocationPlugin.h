#pragma once
// Location on desktop, from a setting read at each call:
//   ""              location services off
//   "denied"        the player refused permission
//   "LAT,LON[,ACC]" permission given, the machine stands there (accuracy in metres, 10 by default)
//   "ask:LAT,LON"   permission not asked yet; asking for access gives it
//
// Two parts, as on a phone. The device's location service: "Init" {objectName, method} starts it and reports each
// status change as {"status": Off|Initializing|Running|Failed, "reason"}; "GetStatus"; "GetPermission" answers
// {"permission": granted|denied|notDetermined|disabled}; "GetLocation" answers {latitude, longitude, accuracy,
// timestamp} while running, else {"error"}; "Stop" turns it off.
// The location plugin, by its own method names and arguments (arrays): "Instance" {"available"}; "_InitZtLS"
// [objectName, method, isGeoFenceRequired, isGPSStateRequired] names who hears its results; "_ServerInstanceZtLS"
// [report address]; "_ConfigZtLS" [fence list as JSON text, session token]; "_CheckLocationPermission" and
// "_CheckLocationAccess" [] answer a status code; "_RequestLocationAccess" and "_RequestOpenAppPermissionSettings" []
// answer nothing and report the outcome as {"status_code", "preciseLoc"}. VerifyUserDeviceNetwork's
// "GetNetworkInfo" [wifi, cell] answers the network data as JSON text.
//
// Geofences: once the report address, the fences ([{id, fenceName, latitude, longitude, radius in metres}]) and the
// session token are known, the plugin watches the machine's position at each set-up and location call and reports
// each fence it enters or leaves to that address, {"token", "fenceId", "fenceName", "event": ENTER|EXIT, "latitude",
// "longitude"}, once a crossing.
#include "platform/plugins/DesktopPlugin.h"

#include <optional>
#include <set>

namespace hv {

class LocationPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "Location";
    static constexpr const char* kDefaultMethod = "OnLocationStatus";
    static constexpr double kDefaultFenceMetres = 100;
    /// Sends a report to an address; the answer is not awaited.
    using Report = std::function<void(const std::string& url, const std::string& body)>;
    LocationPlugin(BridgeQueue& queue, std::function<std::string()> setting, Report report = {});

    struct Setting {
        enum class Permission { Granted, Denied, NotDetermined, Disabled };
        Permission permission = Permission::Disabled;
        double latitude = 0, longitude = 0, accuracy = 0;
        static Setting Parse(std::string_view text);
    };
    const Json& Configuration() const { return mConfiguration; }

private:
    Setting Current() const;
    std::string PermissionName() const;
    Json Init(const Json& args);
    Json InitPlugin(const Json& args);
    void Configure(const char* key, const Json& value);
    int PermissionCode() const;
    int AccessCode() const;
    /// Reports the outcome of a request for access to whoever "_InitZtLS" named.
    void ReportAccess();
    Json Location() const;
    void SetStatus(std::string status, const std::string& reason = {});
    void WatchFences();

    std::function<std::string()> mSetting;
    Json mConfiguration = Json::MakeObject();
    Target mTarget;       // hears the service's status
    Target mPluginTarget; // hears the plugin's results
    std::string mStatus = "Off";
    bool mAsked = false; // a request for access answered yes to an "ask:" setting
    Report mReport;
    std::set<std::string> mInside; // ids of the fences the machine stands in, as last reported
};

/// The network data of the machine: it has no cell towers, and is taken to be on Wi-Fi.
class NetworkInfoPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "VerifyUserDeviceNetwork";
    explicit NetworkInfoPlugin(BridgeQueue& queue);
};

} // namespace hv
