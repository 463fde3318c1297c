#pragma once
// One request for a fix, filled from an endpoint's entry by the REST client.
#include <functional>
#include <memory>
#include <string>

namespace hv {

class LocationResponse;
using LocationInfoListner = std::function<void(const LocationResponse&)>;

class LocationRequest {
public:
    bool shouldEnableSystemLocationPermissionAndAccessPrompt = false;
    bool shouldEnableLocationPermissionAndAccess = false;
    bool isRequireWifiInfo = false;
    bool isRequireCellInfo = false;
    bool isRequireMockGPSInfo = false;
    std::string locationSettinsEnableAlertMessage;
    LocationInfoListner locationInfoListner;
};

} // namespace hv
