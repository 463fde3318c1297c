#pragma once
// The location plugin's results about permission, access and the GPS provider.
#include <optional>
#include <string>

namespace hv {

class ILocationServicePermissionAndAccessCallBack {
public:
    virtual ~ILocationServicePermissionAndAccessCallBack() = default;
    virtual void PermissionGranted() = 0;
    virtual void PermissionDenied() = 0;
    virtual void NeverAskPermission() = 0;
    virtual void LocationAccessDenied() = 0;
    virtual void LocationAccessGranted() = 0;
    virtual void Retry() = 0;
    virtual void LocationProviderEnabled(bool isEnabled) = 0;
    virtual void PreciseLocationEnabled(const std::optional<std::string>& isEnabled) = 0;
};

} // namespace hv
