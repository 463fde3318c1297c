#pragma once
// The kinds of log line, and the log levels of the developer settings.
#include "base/EnumNames.h"
#include "engine/Registry.h"

namespace hv {

enum class ZENTLogType {
    Default = 0,
    Http = 1,
    Rts = 2,
    Notification = 3,
    DataCollection = 4,
    ClickTracking = 5,
    ViewController = 6,
    AssetStreaming = 7,
    Resource = 8,
    Critical = 9,
};
HV_ENUM_NAMES(ZENTLogType, Default, Http, Rts, Notification, DataCollection, ClickTracking, ViewController,
              AssetStreaming, Resource, Critical)

enum class ZENTLogLevel {
    ALL = 1000,
    DEBUG = 800,
    WARNINGS = 60,
    ERRORS = 40,
    APPDATA = 300,
};
HV_ENUM_NAMES(ZENTLogLevel, ALL, DEBUG, WARNINGS, ERRORS, APPDATA)

// Configuration names both by member name ("Http;Critical", "DEBUG") or by number.
template <> struct EnumFieldNames<ZENTLogType> {
    static std::optional<ZENTLogType> Parse(std::string_view text) { return hv::Parse<ZENTLogType>(text); }
};
template <> struct EnumFieldNames<ZENTLogLevel> {
    static std::optional<ZENTLogLevel> Parse(std::string_view text) { return hv::Parse<ZENTLogLevel>(text); }
};

} // namespace hv
