#include "platform/plugins/LocationPlugin.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace hv {
namespace {

constexpr double kDefaultAccuracy = 10;
constexpr std::string_view kAskPrefix = "ask:";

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

LocationPlugin::LocationPlugin(BridgeQueue& queue, std::function<std::string()> setting)
    : DesktopPlugin(kClassName, queue), mSetting(std::move(setting)) {
    Method("Config", [this](const Json& args) {
        mConfiguration = args.IsObject() ? args.Clone() : Json::MakeObject();
        return Json::MakeObject().SetText("status", "configured");
    });
    Method("Init", [this](const Json& args) { return Init(args); });
    Method("GetStatus", [this](const Json&) { return Json::MakeObject().SetText("status", mStatus); });
    Method("GetPermission", [this](const Json&) { return Json::MakeObject().SetText("permission", PermissionName()); });
    Method("RequestPermission", [this](const Json&) { return RequestPermission(); });
    Method("GetLocation", [this](const Json&) { return Location(); });
    Method("Stop", [this](const Json&) {
        SetStatus("Off");
        return Json::MakeObject().SetText("status", mStatus);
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
    return Json::MakeObject().SetText("status", mStatus);
}

Json LocationPlugin::RequestPermission() {
    if (Setting::Parse(mSetting ? mSetting() : "").permission == Setting::Permission::NotDetermined) mAsked = true;
    Json answer = Json::MakeObject().SetText("permission", PermissionName());
    Send(mTarget, answer);
    return answer;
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
