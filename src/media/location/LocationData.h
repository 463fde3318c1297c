/*
 * Holds the numbers of one position reading, set once in the constructor and then read through
 * const getters, so one object can be shared by the answers to several requests.
 */
#pragma once
// One fix, as the location service gave it.
#include <optional>
#include <string>

namespace hv {

class LocationData {
public:
    LocationData(float lat, float lon, float alt, float vAcc, float hAcc, double time,
                 std::optional<std::string> precise = std::nullopt)
        : latitude(lat), longitude(lon), altitude(alt), verticalAccuracy(vAcc), horizontalAccuracy(hAcc),
          timeStamp(time), isPreciseLocEnabled(std::move(precise)) {}

    float Latitude() const { return latitude; }
    float Longitude() const { return longitude; }
    float Altitude() const { return altitude; }
    float VerticalAccuracy() const { return verticalAccuracy; }
    float HorizontalAccuracy() const { return horizontalAccuracy; }
    double TimeStamp() const { return timeStamp; }
    const std::optional<std::string>& IsPreciseLocationEnabled() const { return isPreciseLocEnabled; }

private:
    float latitude, longitude, altitude, verticalAccuracy, horizontalAccuracy;
    double timeStamp; // seconds since 1970
    // Empty until the location plugin has reported a value; the "gps" block then has no
    // "preciseLoc".
    std::optional<std::string> isPreciseLocEnabled;
};

} // namespace hv
