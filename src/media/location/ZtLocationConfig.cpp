/*
 * Reads the location switches from a configuration element and finds the configuration in force.
 * ReadChild fills the switches while the asset loads; Current returns the override if one is set,
 * otherwise what the application's dependencies refer to.
 */
#include "media/location/ZtLocationConfig.h"

#include "app/config/ApplicationConfig.h"

namespace hv {
namespace {
// A function-local static is built on first use, so it doesn't depend on the order in which other
// statics are set up.
std::shared_ptr<const ZtLocationConfig>& Overridden() {
    static std::shared_ptr<const ZtLocationConfig> config;
    return config;
}
} // namespace

HV_CONFIG(ZtLocationConfig);

void ZtLocationConfig::ReadChild(const AssetNode& child) {
    if (child.element != "AppLocationConfigDetail") {
        ZentConfig::ReadChild(child);
        return;
    }
    auto& d = _AppLocationConfigDetail;
    // Makes a setter for one switch. It refers to the field in d, not to a local, so it stays
    // valid after flag has returned.
    auto flag = [](bool& target) {
        return [&target](std::string_view t, FieldContext& ctx) { FieldTraits<bool>::Parse(t, target, ctx); };
    };
    ConfigTypes::ReadRow({{"isLocationRequired", flag(d.isLocationRequired)},
                          {"isGeoFenceRequired", flag(d.isGeoFenceRequired)},
                          {"isGPSStateRequired", flag(d.isGPSStateRequired)},
                          {"isShowAlertIfGPSDisabled", flag(d.isShowAlertIfGPSDisabled)},
                          {"shouldFindMockLocation", flag(d.shouldFindMockLocation)},
                          {"shouldGetActiveWifiDetails", flag(d.shouldGetActiveWifiDetails)},
                          {"shouldGetDeviceCellularDetails", flag(d.shouldGetDeviceCellularDetails)}},
                         child);
}

std::shared_ptr<const ZtLocationConfig> ZtLocationConfig::Current() {
    if (auto& config = Overridden()) return config;
    // Null when the dependencies or their location entry are missing; callers treat that as
    // location not being set up.
    auto dependencies = ApplicationConfig::Instance().Dependencies();
    if (!dependencies || !dependencies->_LocationConfig) return nullptr;
    return dependencies->_LocationConfig->LoadConfig<ZtLocationConfig>();
}

void ZtLocationConfig::Override(std::shared_ptr<const ZtLocationConfig> config) { Overridden() = std::move(config); }

} // namespace hv
