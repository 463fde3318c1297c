#include "platform/plugins/LocationPlugin.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace hv {
namespace {

constexpr double kDefaultAccuracy = 10;
constexpr std::string_view kAskPrefix = "ask:";
constexpr double kEarthMetres = 6371000;
constexpr double kPi = 3.14159265358979323846;

/// Great-circle distance in metres.
double Metres(double lat1, double lon1, double lat2, double lon2) {
    auto rad = [](double deg) { return deg * kPi / 180; };
    double dLat = rad(lat2 - lat1), dLon = rad(lon2 - lon1);
    double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
               std::cos(rad(lat1)) * std::cos(rad(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<double> ParseDouble(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string NumberText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

} // namespace

LocationPlugin::Setting LocationPlugin::Setting::Parse(std::string_view text) {
    Setting setting;
    if (text == "denied") {
        setting.permission = Permission::Denied;
        return setting;
    }
    bool ask = text.starts_with(kAskPrefix);
    if (ask) text.remove_prefix(kAskPrefix.size());
    std::vector<double> parts;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        auto part = ParseDouble(text.substr(start, comma - start));
        if (!part) return setting; // off
        parts.push_back(*part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    bool valid = (parts.size() == 2 || parts.size() == 3) && std::abs(parts[0]) <= 90 && std::abs(parts[1]) <= 180;
    if (!valid) return setting; // off
    setting.permission = ask ? Permission::NotDetermined : Permission::Granted;
    setting.latitude = parts[0];
    setting.longitude = parts[1];
    setting.accuracy = parts.size() == 3 ? parts[2] : kDefaultAccuracy;
    return setting;
}

LocationPlugin::LocationPlugin(BridgeQueue& queue, std::function<std::string()> setting, Report report)
    : DesktopPlugin(kClassName, queue), mSetting(std::move(setting)), mReport(std::move(report)) {
    Method("Init", [this](const Json& args) { return Init(args); });
    Method("GetStatus", [this](const Json&) { return Json::MakeObject().SetText("status", mStatus); });
    Method("GetPermission", [this](const Json&) { return Json::MakeObject().SetText("permission", PermissionName()); });
    Method("GetLocation", [this](const Json&) {
        WatchFences();
        return Location();
    });
    Method("Stop", [this](const Json&) {
        SetStatus("Off");
        return Json::MakeObject().SetText("status", mStatus);
    });

    Method("Instance", [](const Json&) { return Json::MakeObject().Set("available", Json::FromBool(true)); });
    Method("_InitZtLS", [this](const Json& args) { return InitPlugin(args); });
    Method("_ServerInstanceZtLS", [this](const Json& args) {
        Configure("geofenceServer", args[0]);
        return Json();
    });
    Method("_ConfigZtLS", [this](const Json& args) {
        Configure("geofences", args[0]);
        Configure("token", args[1]);
        return Json();
    });
    Method("_CheckLocationPermission", [this](const Json&) { return Json::FromInt(PermissionCode()); });
    Method("_CheckLocationAccess", [this](const Json&) { return Json::FromInt(AccessCode()); });
    Method("_RequestLocationAccess", [this](const Json&) {
        if (Setting::Parse(mSetting ? mSetting() : "").permission == Setting::Permission::NotDetermined) mAsked = true;
        ReportAccess();
        return Json();
    });
    // The desktop's "settings" are the location setting itself: the player comes back with what it says now.
    Method("_RequestOpenAppPermissionSettings", [this](const Json&) {
        ReportAccess();
        return Json();
    });
}

Json LocationPlugin::InitPlugin(const Json& args) {
    mPluginTarget = Target{args[0].Text(), args[1].Text()};
    if (mPluginTarget.method.empty()) mPluginTarget.method = kDefaultMethod;
    mConfiguration.SetText("objectName", mPluginTarget.objectName);
    mConfiguration.SetText("method", mPluginTarget.method);
    mConfiguration.Set("isGeoFenceRequired", Json::FromBool(args[2].Bool()));
    mConfiguration.Set("isGPSStateRequired", Json::FromBool(args[3].Bool()));
    return Json();
}

void LocationPlugin::Configure(const char* key, const Json& value) {
    mConfiguration.SetText(key, value.Text());
    WatchFences();
}

// Codes of the plugin's statuses: permission granted 0, denied 1; access granted 3, denied 4.
int LocationPlugin::PermissionCode() const {
    auto permission = Current().permission;
    // Location switched off is a matter of access, not of the app's permission.
    return permission == Setting::Permission::Granted || permission == Setting::Permission::Disabled ? 0 : 1;
}

int LocationPlugin::AccessCode() const { return Current().permission == Setting::Permission::Disabled ? 4 : 3; }

void LocationPlugin::ReportAccess() {
    Json report = Json::MakeObject();
    switch (Current().permission) {
    case Setting::Permission::Granted:
        report.Set("status_code", Json::FromInt(3)).SetText("preciseLoc", "True");
        break;
    case Setting::Permission::Disabled:
        report.Set("status_code", Json::FromInt(4));
        break;
    default:
        report.Set("status_code", Json::FromInt(1));
        break;
    }
    Send(mPluginTarget, report);
}

NetworkInfoPlugin::NetworkInfoPlugin(BridgeQueue& queue) : DesktopPlugin(kClassName, queue) {
    Method("GetNetworkInfo", [](const Json& args) {
        bool wifi = args[0].Bool();
        Json info = Json::MakeObject().SetText("connection", "WIFI");
        if (wifi) info.Set("wifi", Json::MakeObject().SetText("ssid", "desktop"));
        info.SetText("mockGPS", "false").SetText("haveMockApp", "false");
        return Json::FromText(info.Dump());
    });
}

LocationPlugin::Setting LocationPlugin::Current() const {
    Setting setting = Setting::Parse(mSetting ? mSetting() : "");
    if (setting.permission == Setting::Permission::NotDetermined && mAsked)
        setting.permission = Setting::Permission::Granted;
    return setting;
}

std::string LocationPlugin::PermissionName() const {
    switch (Current().permission) {
    case Setting::Permission::Granted:
        return "granted";
    case Setting::Permission::Denied:
        return "denied";
    case Setting::Permission::NotDetermined:
        return "notDetermined";
    case Setting::Permission::Disabled:
        return "disabled";
    }
    return "disabled";
}

void LocationPlugin::SetStatus(std::string status, const std::string& reason) {
    if (status == mStatus) return;
    mStatus = std::move(status);
    Json message = Json::MakeObject().SetText("status", mStatus);
    if (!reason.empty()) message.SetText("reason", reason);
    Send(mTarget, message);
}

Json LocationPlugin::Init(const Json& args) {
    if (args["objectName"].IsPresent()) mTarget = Target::From(args, "method", kDefaultMethod);
    SetStatus("Initializing");
    switch (Current().permission) {
    case Setting::Permission::Granted:
        SetStatus("Running");
        break;
    case Setting::Permission::Denied:
        SetStatus("Failed", "permission denied");
        break;
    case Setting::Permission::NotDetermined:
        SetStatus("Failed", "permission not asked");
        break;
    case Setting::Permission::Disabled:
        SetStatus("Failed", "location services are off");
        break;
    }
    WatchFences();
    return Json::MakeObject().SetText("status", mStatus);
}

void LocationPlugin::WatchFences() {
    const std::string server = mConfiguration["geofenceServer"].Text();
    const std::string token = mConfiguration["token"].Text();
    if (!mReport || server.empty() || token.empty()) return;
    Setting where = Current();
    bool located = where.permission == Setting::Permission::Granted; // fences are watched even while no fix is asked
    for (const Json& fence : Json::Parse(mConfiguration["geofences"].Text())["geofence"].Elements()) {
        const std::string id = fence["id"].Text();
        auto lat = ParseDouble(fence["latitude"].Text()), lon = ParseDouble(fence["longitude"].Text());
        if (id.empty() || !lat || !lon) continue;
        double radius = ParseDouble(fence["radius"].Text()).value_or(kDefaultFenceMetres);
        bool inside = located && Metres(where.latitude, where.longitude, *lat, *lon) <= radius;
        if (inside == mInside.contains(id)) continue;
        if (inside)
            mInside.insert(id);
        else
            mInside.erase(id);
        Json report = Json::MakeObject()
                          .SetText("token", token)
                          .SetText("fenceId", id)
                          .SetText("fenceName", fence["fenceName"].Text())
                          .SetText("event", inside ? "ENTER" : "EXIT")
                          .SetText("latitude", NumberText(where.latitude))
                          .SetText("longitude", NumberText(where.longitude));
        mReport(server, report.Dump());
    }
}

Json LocationPlugin::Location() const {
    Setting setting = Current();
    if (mStatus != "Running" || setting.permission != Setting::Permission::Granted)
        return Json::MakeObject().SetText("error", "location is not running");
    auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return Json::MakeObject()
        .SetText("latitude", NumberText(setting.latitude))
        .SetText("longitude", NumberText(setting.longitude))
        .SetText("accuracy", NumberText(setting.accuracy))
        .SetText("timestamp", std::to_string(now.count()));
}

} // namespace hv
