#pragma once
// Geofences as the sign-in answer carries them ({"geofence": [{"id", "fenceName", "latitude", "longitude",
// "radius"}]}) and as the location plugin gets them.
#include "base/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class GeoFence {
public:
    static std::shared_ptr<GeoFence> Parse(const Json& node);
    /// Only the members that are neither absent nor blank.
    Json ToJson() const;
    std::optional<std::string> ID, FenceName, Latitude, Longitude, Radius;
};

class GeoFences {
public:
    static std::shared_ptr<GeoFences> Parse(const Json& node);
    /// {"geofence": [...]}, or {} without a list.
    Json ToJSON() const;
    std::string ToJSONString() const { return ToJSON().Dump(); }
    std::optional<std::vector<std::shared_ptr<GeoFence>>> GeoFenceList;
};

} // namespace hv
