#pragma once
// The front door of analytics: features call these; records go to the collectors of the data-collection manager.
// In this edition only the device record is sent (at every start). Key/value items go to the action log of the
// active view, which is shut down at start: they are kept only while a test or tool runs that collector, and its
// sensitive keys keep tokens, passwords and cookies out. The other loggers are entry points that do nothing (and,
// should they ever do something, must never record tokens, passwords or cookies).
#include "base/Json.h"
#include "engine/Handle.h"
#include "media/analytics/DataCollectionType.h"

#include <map>
#include <string>
#include <vector>

namespace hv {

class Component;
struct HTTPDCLog;
class ClickData;

class DataCollectionNotifier {
public:
    static void Init(const std::vector<DataCollectionType>& types);
    static void DeInit(const std::vector<DataCollectionType>& types);
    static void AddObserver(Ref<Component> observer, const std::string& name);
    /// Starts the device collector, sends the description with "ts" added, and stops the collector again.
    static void LogDeviceInfo(const std::string& jsonData);
    static Json GetDefaultParams(const std::string& defData);
    static Json GetDefaultParams(Json data);
    static void SendData(const std::string& jsonData, DataCollectionType type);
    static void NotifyDataColector(const std::string& jsonData, DataCollectionType type);

    static void LogClickEvent(const ClickData&, const Json&) {}
    static void LogClickEvent(const std::string&) {}
    static void LogNotifications(const std::string&) {}
    static void LogJSONData(const std::string&) {}
    static void LogHTTPObject(const HTTPDCLog&) {}
    static void LogHTTPResponse(const std::string&, const std::string&) {}
    static void LogHTTPRequest(const std::string&, const std::string&) {}
    static void LogRtsRequest(const std::string&, const std::string&) {}
    static void LogRtsResposne(const std::string&, const std::string&) {}
    /// Alternating keys and values, as one record {key: value, ...} of the action log; a key without a value, an
    /// empty key or a repeated key adds nothing.
    static void LogKeyValueItems(const std::vector<std::string>& keyValuePairs);

private:
    static std::map<std::string, std::vector<Ref<Component>>>& reciverList();
    static void Deliver(const std::string& name, DataCollectionType type, const std::string& jsonData);
};

} // namespace hv
