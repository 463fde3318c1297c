#pragma once
// The developer switches of an edition: log levels and types, the HTTP log states, and the defaults of the stored
// debug switches (ApplicationProperty writes a stored choice back into them, so code that reads these fields sees
// it). The asset is "DeveloperSettings"; without one, every switch is off and both log levels are ALL.
#include "app/config/ZentConfig.h"
#include "app/core/ZENTLogType.h"
#include <vector>

namespace hv {

class DeveloperSettings : public ZentConfig {
public:
    static constexpr const char* kAssetName = "DeveloperSettings";

    static void Describe(ConfigClass<DeveloperSettings>& c);
    /// The edition's asset, or nothing when it ships none (or it is not a DeveloperSettings).
    static std::shared_ptr<DeveloperSettings> LoadConfig();

    ZENTLogLevel _LogLevel = ZENTLogLevel::ALL;   // not consulted
    ZENTLogLevel _VCLogLevel = ZENTLogLevel::ALL; // the navigator logs handler changes at DEBUG (800) or more
    std::vector<int> _HTTPLogLevel;               // the request states (networking's HTTPRequestState) logged
    std::vector<ZENTLogType> _LogTypes;           // under strict logging, the only types written
    std::vector<int> _DataCollectionType;         // not consulted
    bool _IgnoreHTTPMessage = false;
    bool _IgnoreRtsMessage = false;
    bool _IgnoreAllStackTrace = false;
    bool _EnableStrictLog = false;
    bool _AllowDataCollection = false;
    bool _AllowDebugLog = false;

    bool IgnoreHTTPMessage() const { return _IgnoreHTTPMessage; }
    void IgnoreHTTPMessage(bool v) { _IgnoreHTTPMessage = v; }
    bool IgnoreRtsMessage() const { return _IgnoreRtsMessage; }
    void IgnoreRtsMessage(bool v) { _IgnoreRtsMessage = v; }
    bool IgnoreAllStackTrace() const { return _IgnoreAllStackTrace; }
    void IgnoreAllStackTrace(bool v) { _IgnoreAllStackTrace = v; }
    bool EnableStrictLog() const { return _EnableStrictLog; }
    void EnableStrictLog(bool v) { _EnableStrictLog = v; }
    bool AllowDataCollection() const { return _AllowDataCollection; }
    void AllowDataCollection(bool v) { _AllowDataCollection = v; }
    bool AllowDebugLog() const { return _AllowDebugLog; }
    void AllowDebugLog(bool v) { _AllowDebugLog = v; }
    ZENTLogLevel VCLogLevel() const { return _VCLogLevel; }
};

} // namespace hv
