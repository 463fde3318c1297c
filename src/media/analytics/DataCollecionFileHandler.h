#pragma once
// One collector of analytics records of one type. Records are cleaned of the sensitive keys (at any depth), kept per
// view, and written as one JSON file per view when the player leaves it, or early when a view gathered more than
// FileSize characters. Waiting files (of this and earlier runs) are uploaded one a frame and deleted as they go.
//
// File: {"<collection key>": [records], "vid", "vn", "ds", "UDID", "UUID_EXT"}, every value text, named
// "hh_mm_ss_fff_tt.<extension>" (UTC); two files of one millisecond get distinct names. The files are written, each
// whole and flushed, on one writer thread that all collectors share, in the order they were made: a frame never waits
// for the disk. What was handed to it is written before the process ends normally.
//
// Contract: DeInit refuses new records at once and ends the collector once both queues are worked off. A collector
// that failed ends and takes nothing more.
#include "base/Json.h"
#include "engine/Component.h"
#include "media/analytics/DataCollectionType.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hv {

struct DataCollectionItemConfig {
    DataCollectionType Type = DataCollectionType::DataCollectionLog;
    std::string ServerURI;
    std::vector<std::string> SensetiveKeys;
    int FileSize = 0;
    std::string FileExtension;
    std::filesystem::path LogDirectory;
};

struct DataCollectionItem {
    std::vector<Json> mViewDataCollection;
    int mItemsProcessing = 0;
    int mDataLength = 0;
    bool IsProcessing() const { return mItemsProcessing > 0; }
    void NextViewDataItem(Json node);
    void ClearCurrentViewData();
};

class DataCollecionFileHandler final : public Component {
public:
    static Ref<DataCollecionFileHandler> Init(DataCollectionItemConfig config, Ref<Object> parent);

    void AddData(const std::string& json, int viewId, const std::string& viewName = {});
    void AddViewData(int viewId, const std::string& viewName, const std::string& key);
    void SendData(const Json& node);
    void DeInit();
    void ForcKill() { Kill(); }
    bool IsActive() const { return mIsActive; }
    const DataCollectionItemConfig& Config() const { return mConfig; }
    /// The record without its sensitive keys, at any depth.
    Json RemoveKeys(const Json& node) const;
    /// Uploads the first waiting file, if any, and deletes it.
    void SyncFiles();
    /// Waits until every file the collectors made is on disk.
    static void WaitForFiles();

    void OnFrame() override;

private:
    struct Flush {
        std::string key;
        int viewId = 0;
        std::string viewName;
        bool remove = true;
    };
    Task StartParseQueue();
    Task StartFileWriting();
    Task WhenDrained();
    void WriteToFile(const Json& file);
    void Terminate(const std::string& reason);
    void Kill();
    bool Sensitive(std::string_view key) const;

    bool mIsActive = false;
    bool mDead = false;
    std::map<int, DataCollectionItem> mDataLibrary;
    DataCollectionItemConfig mConfig;
    std::deque<std::pair<int, Json>> mParserQueue;
    std::deque<Flush> mFileProcessingQueue;
    bool mIsParserQueueRunning = false;
    bool mIsFielQueueProcessing = false;
};

} // namespace hv
