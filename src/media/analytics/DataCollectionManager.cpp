#include "media/analytics/DataCollectionManager.h"

#include "app/config/ApplicationProperty.h"
#include "app/core/PersistentObject.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "media/MediaPlatform.h"
#include "media/analytics/DataCollectionNotifier.h"

namespace hv {
namespace {
// Keys that never reach a log file or the logs service: tokens, passwords, cookies and credentials.
const std::vector<std::string> kSensitiveKeys = {"ZentToken", "zenttoken", "authToken", "token", "password",
                                                 "pwd",       "cookie",    "Cookie",    "sesid", "credential",
                                                 "otp",       "receipt",   "pnToken",   "secret"};
constexpr int kFileSize = 16 * 1024;
} // namespace

HV_COMPONENT(DataCollectionManager);

std::vector<DataCollectionItemConfig> DataCollectionManager::DefaultConfigs() {
    using enum DataCollectionType;
    return {
        {ClickLog, "clientlog/click", kSensitiveKeys, kFileSize, "clk", {}},
        {DataCollectionLog, "clientlog/action", kSensitiveKeys, kFileSize, "act", {}},
        {DeviceInfo, "clientlog/device", kSensitiveKeys, kFileSize, "dev", {}},
        {NotificationLog, "clientlog/notif", kSensitiveKeys, kFileSize, "ntf", {}},
    };
}

Ref<DataCollectionManager> DataCollectionManager::Existing() {
    if (!Engine::Exists()) return nullptr;
    auto object = Engine::Get().GetWorld().FindRoot(PREFABNAME);
    return object ? object->Get<DataCollectionManager>() : nullptr;
}

void DataCollectionManager::OnCreated() {
    _Configs = DefaultConfigs();
    DataCollectionNotifier::AddObserver(Ref<Component>(this), Method::LOGJSONDATA);
    DataCollectionNotifier::AddObserver(Ref<Component>(this), Method::SENDDATA);
    DataCollectionNotifier::AddObserver(Ref<Component>(this), Method::LOGCLICK);
}

void DataCollectionManager::Init(const std::vector<DataCollectionType>& types) {
    if (types.empty() || !ApplicationProperty::AllowDataCollection()) return;
    auto manager = Existing();
    if (!manager) manager = AddPersistent<DataCollectionManager>(PREFABNAME);
    for (auto type : types) {
        if (manager->Collector(type)) continue;
        auto config =
            std::find_if(manager->_Configs.begin(), manager->_Configs.end(), [&](auto& c) { return c.Type == type; });
        if (config == manager->_Configs.end()) continue;
        config->LogDirectory =
            MediaPlatform::DataFolder().empty() ? std::filesystem::path() : MediaPlatform::DataFolder() / kLogFolder;
        manager->mDataHandlers[type] = DataCollecionFileHandler::Init(*config, manager->Owner());
    }
}

void DataCollectionManager::DeInit(const std::vector<DataCollectionType>& types) {
    auto manager = Existing();
    if (!manager) return;
    for (auto type : types) {
        auto collector = manager->Collector(type);
        manager->mDataHandlers.erase(type);
        if (collector) collector->DeInit();
    }
}

Ref<DataCollecionFileHandler> DataCollectionManager::Collector(DataCollectionType type) const {
    auto it = mDataHandlers.find(type);
    return it == mDataHandlers.end() ? nullptr : it->second;
}

void DataCollectionManager::LogJSONData(DataCollectionType type, const std::string& json) {
    auto collector = Collector(type);
    auto view = ActiveView ? ActiveView() : std::nullopt;
    if (!collector || !collector->IsActive() || !view) return;
    collector->AddData(json, view->first, view->second);
}

void DataCollectionManager::SendData(DataCollectionType type, const std::string& json) {
    auto collector = Collector(type);
    if (!collector || !collector->IsActive()) return;
    collector->SendData(Json::Parse(json));
}

void DataCollectionManager::ViewUpdatedCallBack(const std::optional<std::pair<int, std::string>>&,
                                                std::optional<std::pair<int, std::string>> previous) {
    if (!previous) return;
    for (auto& [type, collector] : mDataHandlers)
        if (collector)
            collector->AddViewData(previous->first, previous->second, DataCollectionKeys::CollectionOf(type));
}

} // namespace hv
