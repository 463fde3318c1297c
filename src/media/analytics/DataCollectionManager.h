#pragma once
// Owns the analytics collectors, one a type, on the persistent object "DataCollectionManager". Everything is off
// while the stored switch "AllowDataCollection" is off.
//
// The collectors' settings are the edition's (kConfigs); their files go to the data folder's "DCLogs". Records for
// the active view and view switches come from the navigator through ActiveView and ViewUpdatedCallBack.
#include "engine/Component.h"
#include "media/analytics/DataCollecionFileHandler.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hv {

class DataCollectionManager final : public Component {
public:
    static constexpr const char* PREFABNAME = "DataCollectionManager";
    static constexpr const char* kLogFolder = "DCLogs";
    struct Method {
        static constexpr const char* SENDDATA = "SendData";
        static constexpr const char* LOGJSONDATA = "LogJSONData";
        static constexpr const char* LOGCLICK = "LogClickEvent";
    };
    /// The navigator's active view (id, name), or nothing. THE ONE PLACE where the navigator is asked; its owner
    /// sets it at start-up, and calls ViewUpdatedCallBack on every view switch.
    static inline std::function<std::optional<std::pair<int, std::string>>()> ActiveView;

    static void Init(const std::vector<DataCollectionType>& types);
    static void DeInit(const std::vector<DataCollectionType>& types);
    static void DeInit(DataCollectionType type) { DeInit(std::vector{type}); }
    static Ref<DataCollectionManager> Existing();
    /// The settings of each type this edition collects.
    static std::vector<DataCollectionItemConfig> DefaultConfigs();

    void LogJSONData(DataCollectionType type, const std::string& json);
    void SendData(DataCollectionType type, const std::string& json);
    void ViewUpdatedCallBack(const std::optional<std::pair<int, std::string>>& current,
                             std::optional<std::pair<int, std::string>> previous);
    Ref<DataCollecionFileHandler> Collector(DataCollectionType type) const;

    void OnCreated() override;

    std::vector<DataCollectionItemConfig> _Configs;

private:
    std::map<DataCollectionType, Ref<DataCollecionFileHandler>> mDataHandlers;
};

} // namespace hv
