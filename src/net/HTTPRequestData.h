#pragma once
// The common body parameters of REST requests, each read from the current settings when it is asked for.
#include "base/Json.h"
#include "net/HTTPRequestTypes.h"
#include "net/RequestData.h"
#include <optional>
#include <string>

namespace hv {

struct GPS {
    std::string latitude;
    std::string longitude;
};

class HTTPRequestData {
public:
    static constexpr const char* NO_NETWORK = "NONC";
    static constexpr const char* WIFI_NETWORK = "WIFI";
    static constexpr const char* MOBILE_NETWORK = "MOB";
    static constexpr const char* CLIENT_VERSION_KEY = "appversion";
    static constexpr const char* GPS_KEY = "gps";
    static constexpr const char* CAMPAIN_CODE_KEY = "cid";

    /// The key and current value of a dynamic parameter; the value is empty when there is none.
    static HttpRequestParameter Dynamic(HTTPParamKey key);
    static HttpRequestParameter AppIdentity();
    static HttpRequestParameter AppVersion();
    static HttpRequestParameter Udid();
    static HttpRequestParameter PushNotificationToken();
    /// {"latitude", "longitude"} as text; nothing when the record is missing or either value is empty.
    static std::optional<HttpRequestParameter> GetGpsJson(const std::optional<GPS>& gps);

    /// The client's wall clock (the engine's when one runs).
    static NetTime Now();
    static int64_t CurrentTimeInMilliseconds();
};

} // namespace hv
