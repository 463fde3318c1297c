#pragma once
// The answer to one location request, and the "geoInfo" block that request bodies carry:
//
//   {"geoInfo": {"gps": {"latitude", "longitude", "altitude", "horizontalAccuracy", "verticalAccuracy",
//                        "preciseLoc"},
//                "connection", "wifiAccessPoints": {...}, "cellTowers": [{...}], "mockGPS", "haveMockApp"}}
//
// Every value is text. The network part comes from the location plugin, for fixes and for AccessDenied answers.
#include "base/Json.h"
#include "media/location/LocationData.h"
#include "media/location/LocationRequest.h"
#include "media/location/LocationStatus.h"

#include <memory>
#include <optional>

namespace hv {

class LocationResponse {
public:
    /// Fetches the network data from the plugin handler when it runs and there is a fix or access was denied.
    LocationResponse(std::shared_ptr<const LocationData> fix, Location::LocationStatus status,
                     std::shared_ptr<const LocationRequest> request);
    /// With the network data given (tests, and callers that have it already).
    LocationResponse(std::shared_ptr<const LocationData> fix, Location::LocationStatus status,
                     std::shared_ptr<const LocationRequest> request, Json connection);

    /// {"geoInfo": {...}}, or an absent node when there is neither a fix nor network data.
    Json ToJSON() const;
    Location::LocationStatus Status() const { return status; }

    Location::LocationStatus status = Location::LocationStatus::None;
    std::shared_ptr<const LocationData> LocationInfo;
    Json ConnectionInfo; // absent when not fetched or empty
    std::shared_ptr<const LocationRequest> Request;

    /// A float as text: the general format, at most seven significant digits.
    static std::string FloatText(float value);
};

} // namespace hv
