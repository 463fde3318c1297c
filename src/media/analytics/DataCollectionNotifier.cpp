#include "media/analytics/DataCollectionNotifier.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "media/analytics/DataCollectionManager.h"

#include <chrono>

namespace hv {

std::map<std::string, std::vector<Ref<Component>>>& DataCollectionNotifier::reciverList() {
    static std::map<std::string, std::vector<Ref<Component>>> list;
    return list;
}

void DataCollectionNotifier::Init(const std::vector<DataCollectionType>& types) { DataCollectionManager::Init(types); }
void DataCollectionNotifier::DeInit(const std::vector<DataCollectionType>& types) {
    DataCollectionManager::DeInit(types);
}

void DataCollectionNotifier::AddObserver(Ref<Component> observer, const std::string& name) {
    if (name.empty()) {
        LogInfo("datacollection", "Null name specified for DataCollectionNotifier in AddObserver.");
        return;
    }
    reciverList()[name].push_back(observer);
}

Json DataCollectionNotifier::GetDefaultParams(Json data) {
    using namespace std::chrono;
    if (!data.IsObject()) data = Json::MakeObject();
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    data.SetText(DataCollectionKeys::TimeStamp, std::to_string(ms));
    return data;
}

Json DataCollectionNotifier::GetDefaultParams(const std::string& defData) {
    return GetDefaultParams(defData.empty() ? Json::MakeObject() : Json::Parse(defData));
}

void DataCollectionNotifier::Deliver(const std::string& name, DataCollectionType type, const std::string& jsonData) {
    auto it = reciverList().find(name);
    if (it == reciverList().end()) return;
    for (auto& observer : it->second) {
        auto* manager = observer ? dynamic_cast<DataCollectionManager*>(observer.Get()) : nullptr;
        if (!manager) continue;
        if (name == DataCollectionManager::Method::SENDDATA)
            manager->SendData(type, jsonData);
        else
            manager->LogJSONData(type, jsonData);
    }
}

void DataCollectionNotifier::SendData(const std::string& jsonData, DataCollectionType type) {
    Deliver(DataCollectionManager::Method::SENDDATA, type, jsonData);
}

void DataCollectionNotifier::NotifyDataColector(const std::string& jsonData, DataCollectionType type) {
    Deliver(DataCollectionManager::Method::LOGJSONDATA, type, jsonData);
}

void DataCollectionNotifier::LogKeyValueItems(const std::vector<std::string>& keyValuePairs) {
    Json record = Json::MakeObject();
    for (size_t i = 0; i + 1 < keyValuePairs.size(); i += 2)
        if (!keyValuePairs[i].empty() && !record.Has(keyValuePairs[i]))
            record.SetText(keyValuePairs[i], keyValuePairs[i + 1]);
    if (record.HasMembers()) NotifyDataColector(record.Dump(), DataCollectionType::DataCollectionLog);
}

void DataCollectionNotifier::LogDeviceInfo(const std::string& jsonData) {
    DataCollectionManager::Init({DataCollectionType::DeviceInfo});
    SendData(GetDefaultParams(jsonData).Dump(), DataCollectionType::DeviceInfo);
    DataCollectionManager::DeInit(DataCollectionType::DeviceInfo);
}

} // namespace hv
