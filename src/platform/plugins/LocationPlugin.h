#pragma once
// Location on desktop, from a setting read at each call:
//   ""              location services off
//   "denied"        the player refused permission
//   "LAT,LON[,ACC]" permission given, the machine stands there (accuracy in metres, 10 by default)
//   "ask:LAT,LON"   permission not asked yet; "RequestPermission" gives it
// Methods: "Config" (its members are kept, each call adding to the last), "Init" {objectName, method} starts the
// service and reports each status change as
// {"status": Off|Initializing|Running|Failed, "reason"}; "GetStatus"; "GetPermission" and "RequestPermission"
// answer {"permission": granted|denied|notDetermined|disabled}; "GetLocation" answers {latitude, longitude,
// accuracy, timestamp} while running, else {"error"}; "Stop" turns the service off.
//
// Geofences: once "Config" has given the report address ("geofenceServer"), the fences ("geofences", the list as JSON
// text: [{id, fenceName, latitude, longitude, radius in metres}]) and the session "token", the plugin watches the
// machine's position at each set-up and location call and reports each fence it enters or leaves to that address,
// {"token", "fenceId", "fenceName", "event": ENTER|EXIT, "latitude", "longitude"}, once a crossing.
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
    Json RequestPermission();
    Json Location() const;
    void SetStatus(std::string status, const std::string& reason = {});
    void WatchFences();

    std::function<std::string()> mSetting;
    Json mConfiguration = Json::MakeObject();
    Target mTarget;
    std::string mStatus = "Off";
    bool mAsked = false; // "RequestPermission" answered yes to an "ask:" setting
    Report mReport;
    std::set<std::string> mInside; // ids of the fences the machine stands in, as last reported
};

} // namespace hv
