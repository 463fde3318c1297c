#pragma once
// Location on desktop, from a setting read at each call:
//   ""              location services off
//   "denied"        the player refused permission
//   "LAT,LON[,ACC]" permission given, the machine stands there (accuracy in metres, 10 by default)
//   "ask:LAT,LON"   permission not asked yet; "RequestPermission" gives it
// Methods: "Config" (recorded), "Init" {objectName, method} starts the service and reports each status change as
// {"status": Off|Initializing|Running|Failed, "reason"}; "GetStatus"; "GetPermission" and "RequestPermission"
// answer {"permission": granted|denied|notDetermined|disabled}; "GetLocation" answers {latitude, longitude,
// accuracy, timestamp} while running, else {"error"}; "Stop" turns the service off.
#include "platform/plugins/DesktopPlugin.h"

#include <optional>

namespace hv {

class LocationPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "Location";
    static constexpr const char* kDefaultMethod = "OnLocationStatus";
    LocationPlugin(BridgeQueue& queue, std::function<std::string()> setting);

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

    std::function<std::string()> mSetting;
    Json mConfiguration = Json::MakeObject();
    Target mTarget;
    std::string mStatus = "Off";
    bool mAsked = false; // "RequestPermission" answered yes to an "ask:" setting
};

} // namespace hv
