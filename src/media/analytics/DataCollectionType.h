#pragma once
// The kinds of analytics records, and the key names the records use.
#include "base/EnumNames.h"

namespace hv {

enum class DataCollectionType { ClickLog = 0, DataCollectionLog = 1, DeviceInfo = 2, NotificationLog = 3 };
HV_ENUM_NAMES(DataCollectionType, ClickLog, DataCollectionLog, DeviceInfo, NotificationLog)

struct DataCollectionKeys {
    static constexpr const char* ViewID = "vid";
    static constexpr const char* ViewName = "vn";
    static constexpr const char* TimeStamp = "ts";
    static constexpr const char* DateStamp = "ds";
    static constexpr const char* Actions = "actions";
    static constexpr const char* ClickCollection = "clicks";
    static constexpr const char* NotificationCollection = "notif";
    static constexpr const char* Datas = "DataCollection";
    static constexpr const char* File = "File";
    static constexpr const char* UDID = "UDID";
    static constexpr const char* UUID_EXT = "UUID_EXT";
    static constexpr const char* ButtonId = "bid";
    static constexpr const char* ButtonName = "bname";
    static constexpr const char* ButtonInfo = "info";
    static constexpr const char* VariantId = "bv";

    /// The collection key of a type's log files.
    static const char* CollectionOf(DataCollectionType type) {
        switch (type) {
        case DataCollectionType::ClickLog:
            return ClickCollection;
        case DataCollectionType::DataCollectionLog:
            return Actions;
        case DataCollectionType::NotificationLog:
            return NotificationCollection;
        default:
            return Datas;
        }
    }
};

} // namespace hv
