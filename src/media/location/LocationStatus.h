#pragma once
// The outcomes of a location request, and the location plugin's own codes.
#include "base/EnumNames.h"

namespace hv {
namespace Location {
enum class LocationStatus { None = -1, Timeout = 0, Success = 1, Failed = 2, PermissionDenied = 3, AccessDenied = 4 };
HV_ENUM_NAMES(LocationStatus, None, Timeout, Success, Failed, PermissionDenied, AccessDenied)
} // namespace Location

namespace LocationService::Plugin {
enum class LocationStatus {
    UNKNOWN = -1,
    PermissionGranted = 0,
    PermissionDenied = 1,
    NeverAskPermission = 2,
    LocationAccessGranted = 3,
    LocationAccessDenied = 4,
    Retry = 5,
    LocationProviderState = 6,
};
} // namespace LocationService::Plugin

} // namespace hv
