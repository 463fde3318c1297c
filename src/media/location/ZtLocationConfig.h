#pragma once
// The location configuration of an app mode:
//
//   <ZtLocationConfig>
//     <AppLocationConfigDetail isLocationRequired="true" isGeoFenceRequired="false" isGPSStateRequired="true"
//       isShowAlertIfGPSDisabled="false" shouldFindMockLocation="false" shouldGetActiveWifiDetails="true"
//       shouldGetDeviceCellularDetails="false"/>
//   </ZtLocationConfig>
#include "app/config/ZentConfig.h"

#include <memory>

namespace hv {

struct AppLocationConfigDetail {
    bool isLocationRequired = false;
    bool isGeoFenceRequired = false;
    bool isGPSStateRequired = false;
    bool isShowAlertIfGPSDisabled = false;
    bool shouldFindMockLocation = false;
    bool shouldGetActiveWifiDetails = false;
    bool shouldGetDeviceCellularDetails = false;
};

class ZtLocationConfig : public ZentConfig {
public:
    /// The location configuration of the current app mode, or nothing.
    static std::shared_ptr<const ZtLocationConfig> Current();
    /// Tests: a configuration in place of the app mode's (null goes back to it).
    static void Override(std::shared_ptr<const ZtLocationConfig> config);

    AppLocationConfigDetail _AppLocationConfigDetail;

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
