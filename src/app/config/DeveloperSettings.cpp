/*
 * Ties the developer switches to their attribute names in the asset and loads that asset through
 * ZentConfig.
 */
#include "app/config/DeveloperSettings.h"

namespace hv {

HV_CONFIG(DeveloperSettings);

// ConfigTypes::ReadFields refuses an attribute that is not described, so a new switch needs a line
// here before an asset can set it.
void DeveloperSettings::Describe(ConfigClass<DeveloperSettings>& c) {
    c.Field("_LogLevel", &DeveloperSettings::_LogLevel);
    c.Field("_VCLogLevel", &DeveloperSettings::_VCLogLevel);
    c.Field("_HTTPLogLevel", &DeveloperSettings::_HTTPLogLevel);
    c.Field("_LogTypes", &DeveloperSettings::_LogTypes);
    c.Field("_DataCollectionType", &DeveloperSettings::_DataCollectionType);
    c.Field("_IgnoreHTTPMessage", &DeveloperSettings::_IgnoreHTTPMessage);
    c.Field("_IgnoreRtsMessage", &DeveloperSettings::_IgnoreRtsMessage);
    c.Field("_IgnoreAllStackTrace", &DeveloperSettings::_IgnoreAllStackTrace);
    c.Field("_EnableStrictLog", &DeveloperSettings::_EnableStrictLog);
    c.Field("_AllowDataCollection", &DeveloperSettings::_AllowDataCollection);
    c.Field("_AllowDebugLog", &DeveloperSettings::_AllowDebugLog);
}

std::shared_ptr<DeveloperSettings> DeveloperSettings::LoadConfig() {
    // The cast gives null for an absent asset and for one of another class; an unknown class
    // throws inside Load instead.
    return std::dynamic_pointer_cast<DeveloperSettings>(ZentConfig::Load(kAssetName));
}

} // namespace hv
