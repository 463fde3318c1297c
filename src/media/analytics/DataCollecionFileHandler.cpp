/*
 * Takes analytics records through two queues, from JSON text to files to uploads. AddData queues a
 * record, StartParseQueue cleans it and adds it to its view, and StartFileWriting turns a queued
 * flush into a file for the shared writer. SyncFiles later picks files up from the folder and
 * sends them. OnFrame drives all of this, and the per-view count of unparsed records makes a flush
 * wait for the parser. Any failure that ends the collector goes through Kill.
 */
#include "media/analytics/DataCollecionFileHandler.h"

#include "app/config/ApplicationProperty.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/platform/Storage.h"
#include "media/analytics/DataCollectionRequest.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace hv {
namespace fs = std::filesystem;
namespace {
constexpr const char* kChannel = "datacollection";
constexpr const char* kTerminating = "Data Collection Terminating || Reason :";

/// "hh_mm_ss_fff_tt" of the current UTC time.
std::string FileStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // Hours 0 and 12 both become 12, told apart by the suffix: 13:05:09.042 gives
    // "01_05_09_042_PM" and 00:05:09.042 gives "12_05_09_042_AM".
    int hour12 = utc.tm_hour % 12 == 0 ? 12 : utc.tm_hour % 12;
    return fmt::format("{:02}_{:02}_{:02}_{:03}_{}", hour12, utc.tm_min, utc.tm_sec, ms,
                       utc.tm_hour < 12 ? "AM" : "PM");
}

/// The collectors' files, written off the main thread; closed (after writing what it holds) as the process ends.
FileWriter& Files() {
    static FileWriter writer;
    return writer;
}

// Epoch milliseconds shifted by the local UTC offset, so the number reads as local wall time and
// is not a true epoch value. At UTC+2 the offset is 7200 seconds and 7200000 is added.
std::string LocalMillis() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto offset = static_cast<int64_t>(local.tm_gmtoff);
    return std::to_string(duration_cast<milliseconds>(now.time_since_epoch()).count() + offset * 1000);
}
} // namespace

HV_COMPONENT(DataCollecionFileHandler);

void DataCollectionItem::NextViewDataItem(Json node) {
    // Counts the cleaned record as it is dumped, not the text that came in, so removed keys do not
    // use up FileSize.
    mDataLength += static_cast<int>(node.Dump().size());
    mViewDataCollection.push_back(std::move(node));
    // Pairs with the increment in AddData; a flush of this view waits until the count is back to
    // 0.
    --mItemsProcessing;
}

// Leaves mItemsProcessing alone, since that counts records still on their way and not those held
// here.
void DataCollectionItem::ClearCurrentViewData() {
    mViewDataCollection.clear();
    mDataLength = 0;
}

Ref<DataCollecionFileHandler> DataCollecionFileHandler::Init(DataCollectionItemConfig config, Ref<Object> parent) {
    // The type is read for the object's name before config is moved from below.
    auto object = Engine::Get().GetWorld().Create(ToString(config.Type), parent);
    auto handler = object->Add<DataCollecionFileHandler>();
    handler->mConfig = std::move(config);
    handler->SyncFiles();
    // SyncFiles can already end the collector on a bad folder or file. The handler is returned
    // even then, so IsActive tells whether it takes records.
    if (!handler->mDead) handler->mIsActive = true;
    return handler;
}

// The match is exact, including upper and lower case.
bool DataCollecionFileHandler::Sensitive(std::string_view key) const {
    return std::find(mConfig.SensetiveKeys.begin(), mConfig.SensetiveKeys.end(), key) != mConfig.SensetiveKeys.end();
}

Json DataCollecionFileHandler::RemoveKeys(const Json& node) const {
    if (mConfig.SensetiveKeys.empty()) return node;
    if (node.IsArray()) {
        Json out = Json::MakeArray();
        for (auto& element : node.Elements())
            out.Push(RemoveKeys(element));
        return out;
    }
    if (!node.IsObject()) return node;
    Json out = Json::MakeObject();
    // A sensitive key goes with everything below it. With "pin" sensitive, {"a":{"pin":1,"b":2}}
    // becomes {"a":{"b":2}}.
    for (auto& key : node.Keys())
        if (!Sensitive(key)) out.Set(key, RemoveKeys(node[key]));
    return out;
}

void DataCollecionFileHandler::AddData(const std::string& json, int viewId, const std::string& viewName) {
    if (!mIsActive) return;
    Json record = Json::Parse(json);
    // One record that is not an object ends the whole collector, including what it has gathered
    // but not yet flushed.
    if (!record.IsObject()) {
        Terminate("a record that is not a JSON object");
        return;
    }
    auto it = mDataLibrary.find(viewId);
    if (it != mDataLibrary.end()) {
        // With FileSize 1000 and 900 characters gathered, a record of 100 stays within the limit
        // and one of 101 queues a flush. That record is counted just below, before the flush runs,
        // so the flush waits for it and it lands in the same file. A view's first record is not
        // checked.
        if (it->second.mDataLength + static_cast<int>(json.size()) > mConfig.FileSize)
            mFileProcessingQueue.push_back({DataCollectionKeys::File, viewId, viewName, false});
        ++it->second.mItemsProcessing;
    } else {
        mDataLibrary[viewId].mItemsProcessing = 1;
    }
    mParserQueue.emplace_back(viewId, std::move(record));
}

// Called for a view without records, this still yields a file, with an empty array under the key.
void DataCollecionFileHandler::AddViewData(int viewId, const std::string& viewName, const std::string& key) {
    if (mIsActive) mFileProcessingQueue.push_back({key, viewId, viewName, true});
}

// Goes straight to the upload, past the queues and the disk, and so has to be cleaned here.
void DataCollecionFileHandler::SendData(const Json& node) {
    DataCollectionRequest::SendRequest(mConfig.ServerURI, RemoveKeys(node));
}

void DataCollecionFileHandler::OnFrame() {
    if (mDead) return;
    // The writer is shared, so a problem reported here may concern another collector's file.
    for (auto& problem : Files().TakeProblems()) // the flush is lost, the collector goes on
        LogWarning(kChannel, "File Ex : {}", problem.reason);
    // The running flags keep one task per queue; a second one would take records or flushes out
    // from under the first while it waits for a frame.
    if (!mIsParserQueueRunning && !mParserQueue.empty()) Start(StartParseQueue(), "StartParseQueue");
    if (!mIsFielQueueProcessing && !mFileProcessingQueue.empty()) Start(StartFileWriting(), "StartFileWriting");
    SyncFiles();
}

Task DataCollecionFileHandler::StartParseQueue() {
    mIsParserQueueRunning = true;
    while (!mParserQueue.empty()) {
        auto [viewId, record] = std::move(mParserQueue.front());
        mParserQueue.pop_front();
        auto cleaned = RemoveKeys(record);
        co_await NextFrame(); // one record a frame
        // The view is looked up again after the wait, and with find, so that a view gone in the
        // meantime is not created anew by its late record.
        if (auto it = mDataLibrary.find(viewId); it != mDataLibrary.end())
            it->second.NextViewDataItem(std::move(cleaned));
    }
    mIsParserQueueRunning = false;
}

Task DataCollecionFileHandler::StartFileWriting() {
    mIsFielQueueProcessing = true;
    while (!mFileProcessingQueue.empty()) {
        // Copied and popped before any wait, so from here on only mIsFielQueueProcessing shows
        // that this flush is still under way.
        Flush flush = mFileProcessingQueue.front();
        mFileProcessingQueue.pop_front();
        Json records = Json::MakeArray();
        // The library is indexed afresh after each wait, because AddData and the parser change it
        // between frames.
        if (mDataLibrary.count(flush.viewId)) {
            while (mDataLibrary[flush.viewId].IsProcessing())
                co_await NextFrame();
            for (auto& record : mDataLibrary[flush.viewId].mViewDataCollection)
                records.Push(record);
            // A view the player left loses its entry, and a later record starts a new one. A flush
            // for size keeps the entry, emptied, for the records to come.
            if (flush.remove)
                mDataLibrary.erase(flush.viewId);
            else
                mDataLibrary[flush.viewId].ClearCurrentViewData();
        }
        Json file = Json::MakeObject();
        file.Set(flush.key, records);
        file.SetText(DataCollectionKeys::ViewID, std::to_string(flush.viewId));
        file.SetText(DataCollectionKeys::ViewName, flush.viewName);
        file.SetText(DataCollectionKeys::DateStamp, LocalMillis());
        file.SetText(DataCollectionKeys::UDID, ApplicationProperty::DeviceUniqueIdentifier());
        file.SetText(DataCollectionKeys::UUID_EXT, UserProperty::UDID_EXTERNAL());
        WriteToFile(file);
        co_await NextFrame();
    }
    mIsFielQueueProcessing = false;
}

void DataCollecionFileHandler::WriteToFile(const Json& file) {
    std::error_code ec;
    fs::create_directories(mConfig.LogDirectory, ec);
    std::string stamp = FileStamp();
    fs::path path = mConfig.LogDirectory / (stamp + "." + mConfig.FileExtension);
    // A name still waiting for the writer is as taken as one on disk (asked first: it is on disk once written).
    auto taken = [&](const fs::path& p) { return Files().Waiting(p) || fs::exists(p, ec); };
    // The first file of a stamp has no number; further ones get "_1", "_2" and so on before the
    // extension.
    for (int n = 1; taken(path); ++n)
        path = mConfig.LogDirectory / (stamp + "_" + std::to_string(n) + "." + mConfig.FileExtension);
    Files().Write(path, file.Dump(), FileAccess::OwnerOnly, true);
}

// The writer serves all collectors, so this blocks the caller for the files of the others as well.
void DataCollecionFileHandler::WaitForFiles() { Files().Flush(); }

void DataCollecionFileHandler::SyncFiles() {
    if (mDead || mConfig.LogDirectory.empty()) return;
    std::error_code ec;
    // A folder created just now holds nothing to send, so the look inside is left to a later
    // frame.
    if (!fs::exists(mConfig.LogDirectory, ec)) {
        fs::create_directories(mConfig.LogDirectory, ec);
        return;
    }
    std::vector<fs::path> waiting;
    for (auto it = fs::directory_iterator(mConfig.LogDirectory, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == "." + mConfig.FileExtension) waiting.push_back(it->path());
    // An error while listing the folder ends the collector without a log line, unlike Terminate.
    if (ec) return Kill();
    if (waiting.empty()) return;
    // Directory order is unspecified; sorting by name makes the pick predictable.
    std::sort(waiting.begin(), waiting.end());
    std::ifstream in(waiting.front(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    // Deleted before the upload starts, so the next frame does not send the same file again. If
    // the deletion fails, the collector ends for the same reason.
    fs::remove(waiting.front(), ec);
    Json node = Json::Parse(text);
    if (!node.IsObject() || ec) {
        Terminate("a waiting file that cannot be read: " + waiting.front().filename().string());
        return;
    }
    // Sent as read: the records were cleaned before they were written.
    DataCollectionRequest::SendRequest(mConfig.ServerURI, node);
}

// Only mIsActive is cleared, not mDead, so OnFrame goes on working off the queues. AddViewData is
// refused from now on, so a view's records reach the disk only if its flush was queued before this
// call. A second call does nothing.
void DataCollecionFileHandler::DeInit() {
    if (!mIsActive) return;
    mIsActive = false;
    Start(WhenDrained(), "WhenDrained");
}

Task DataCollecionFileHandler::WhenDrained() {
    // The flag is needed beside the queues because a flush in progress has already left its queue.
    while (!mParserQueue.empty() || !mFileProcessingQueue.empty() || mIsFielQueueProcessing)
        co_await NextFrame();
    Kill();
}

void DataCollecionFileHandler::Terminate(const std::string& reason) {
    LogWarning(kChannel, "{}{}", kTerminating, reason);
    Kill();
}

// mDead stops OnFrame and SyncFiles should either still be called after this. Files already handed
// to the writer are not affected; records and flushes held here are dropped.
void DataCollecionFileHandler::Kill() {
    mDead = true;
    mIsActive = false;
    mDataLibrary.clear();
    mParserQueue.clear();
    mFileProcessingQueue.clear();
    Destroy(Owner());
}

} // namespace hv
