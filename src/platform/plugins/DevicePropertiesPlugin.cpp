/*
 * Answers the engine's questions about the machine with values from the system, the environment
 * and SDL, all given as text. The device id is read once at construction, so both methods that
 * return it agree, while the other properties are gathered anew on each call. A second plugin
 * keeps the properties that the engine hands over.
 */
#include "platform/plugins/DevicePropertiesPlugin.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

namespace hv {
namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kDefaultLocale = "en-US";

/// PRETTY_NAME of the distribution, e.g. "Debian GNU/Linux 12 (bookworm)"; empty when unknown.
std::string DistributionName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (!line.starts_with(kKey)) continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// Gives 0 x 0 when SDL's video part is not running or the display cannot be read; it does not
// start SDL itself.
void ScreenSize(int& width, int& height) {
    width = height = 0;
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
}

} // namespace

DevicePropertiesPlugin::DevicePropertiesPlugin(BridgeQueue& queue, const std::filesystem::path& dataFolder)
    : DesktopPlugin(kClassName, queue), mStoredId(dataFolder / kDeviceIdFile), mDeviceId(mStoredId.Get()) {
    Method("GetProperties", [this](const Json&) { return Properties(); });
    Method("GetDeviceId", [this](const Json&) { return Json::MakeObject().SetText("deviceId", mDeviceId); });
}

std::string DevicePropertiesPlugin::Locale() {
    const char* value = nullptr;
    // The first variable that is set and not empty wins, in the order POSIX gives them: LC_ALL
    // overrides LC_MESSAGES, which overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(variable); v && *v) {
            value = v;
            break;
        }
    std::string text = value ? value : "";
    text = text.substr(0, text.find_first_of(".@")); // "it_IT.UTF-8" -> "it_IT"
    // Tested after the suffix is cut, so "C.UTF-8" also gives the default.
    if (text.empty() || text == "C" || text == "POSIX") return kDefaultLocale;
    for (char& c : text)
        if (c == '_') c = '-';
    return text;
}

Json DevicePropertiesPlugin::Properties() const {
    utsname system{};
    ::uname(&system);
    int width = 0, height = 0;
    ScreenSize(width, height);
    std::string locale = Locale();
    Json out = Json::MakeObject();
    out.SetText("os", system.sysname);
    out.SetText("osVersion", system.release);
    out.SetText("distribution", DistributionName());
    out.SetText("model", "Desktop");
    out.SetText("deviceId", mDeviceId);
    out.SetText("screenWidth", std::to_string(width));
    out.SetText("screenHeight", std::to_string(height));
    out.SetText("locale", locale);
    // "it-IT" gives "it"; with no hyphen, find returns npos and the whole locale is the language.
    out.SetText("language", locale.substr(0, locale.find('-')));
    return out;
}

SystemPropertiesPlugin::SystemPropertiesPlugin(BridgeQueue& queue) : DesktopPlugin(kClassName, queue) {
    Method("Instance", [](const Json&) { return Json::MakeObject().Set("available", Json::FromBool(true)); });
    Method("Init", [this](const Json& args) {
        // The properties arrive as JSON text inside the first argument. Text that parses to
        // anything but an object leaves mReceived as it was, and the reply is the same empty
        // object.
        Json properties = Json::Parse(args[0].Text());
        if (properties.IsObject()) mReceived = properties;
        return Json::MakeObject();
    });
}

} // namespace hv
