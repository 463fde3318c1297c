#pragma once
// What the native side is told once at start-up: service addresses, identities and the session token.
// ToJSON: {"url", "uuid", "udid", "zenttoken", "appidentifier", "logurl", "iapupdateurl", "debug"}, each present only
// when not empty, except "debug" ("true"/"false"), which always is.
#include <string>

namespace hv {

class ZentSystemProperty {
public:
    static constexpr const char* kLogPath = "/quilloGamesLog/clientlog/ct";

    std::string Url, Uuid, Udid;
    bool Debug = false;
    std::string ZentToken, AppIdentifier, LogUrl, IAPUpdateUrl;

    std::string ToJSON() const;
    /// Filled from the app's settings as start-up does.
    static ZentSystemProperty FromApp();
};

/// Hands the properties to the native handler as JSON text; without one they are only logged (token masked).
class ZentSystemPropertyPluginHandler {
public:
    static constexpr const char* kPluginClass = "SystemProperties";
    static void _RequestSystemProperties(const std::string& json);
    static void Init(const std::string& json) { _RequestSystemProperties(json); }
    static void SystemPropertiesResponseListener(const std::string& text);
};

} // namespace hv
