// Analytics collectors: the device record at start, files per view, early flushes, sensitive keys, waiting files
// uploaded one a frame, stopping, and the consent switch.
#include "app/config/ApplicationProperty.h"
#include "app/core/ProcessStatics.h"
#include "media/MediaFixture.h"
#include "media/analytics/DataCollectionManager.h"
#include "media/analytics/DataCollectionNotifier.h"

#include <fstream>
#include <set>

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using enum DataCollectionType;
using View = std::optional<std::pair<int, std::string>>;

// Runs the collectors against the scripted transport and a data folder of the test's own. A log
// file may be on disk or already uploaded when a test looks, so most checks go through Logged,
// which gathers both.
class DataCollectionTest : public MediaTest {
protected:
    void SetUp() override {
        // The statics are reset before the engine starts and again after it has gone, so that no
        // test meets a manager left by another.
        ProcessStatics::ResetAll();
        MediaTest::SetUp();
        // The callback reads the fixture's own field, so a test can change the current view by
        // assigning to it. It holds a pointer to the fixture and therefore has to be cleared in
        // TearDown.
        DataCollectionManager::ActiveView = [this] { return view; };
    }
    void TearDown() override {
        DataCollectionManager::ActiveView = nullptr;
        MediaTest::TearDown();
        ProcessStatics::ResetAll();
    }
    fs::path Folder() const { return dataDir / DataCollectionManager::kLogFolder; }
    /// The files of a type on disk, once the collectors' writer has written what it was handed.
    std::vector<fs::path> Files(const std::string& extension) const {
        // Files are written on another thread. Without this wait a file already handed over could
        // be missing from the listing.
        DataCollecionFileHandler::WaitForFiles();
        std::vector<fs::path> out;
        std::error_code ec;
        // With an error code a folder that does not exist yet gives an empty list instead of an
        // exception.
        for (auto& entry : fs::directory_iterator(Folder(), ec))
            if (entry.path().extension() == "." + extension) out.push_back(entry.path());
        return out;
    }
    static Json Read(const fs::path& p) {
        std::ifstream in(p);
        return Json::Parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    std::vector<Json> Uploads(const std::string& path) const {
        std::vector<Json> out;
        // The transport appends to both lists in the same call, so one index names the address and
        // the body of the same request. It records them before it picks an answer, so an upload
        // counts here even when it is answered with an error.
        for (size_t i = 0; i < http->asked.size(); ++i)
            if (http->asked[i].find(path) != std::string::npos) out.push_back(Json::Parse(http->bodies[i]));
        return out;
    }
    void Pump(int frames = 10) {
        // The condition never holds, so exactly this many frames run.
        Run([] { return false; }, frames);
    }
    /// Log files of a type, whether still on disk or already uploaded (a running collector uploads its own).
    std::vector<Json> Logged(const std::string& extension, const std::string& path) const {
        // Uploads come first and files on disk after them, so the order of the result is not the
        // order of writing.
        auto out = Uploads(path);
        for (auto& f : Files(extension))
            out.push_back(Read(f));
        return out;
    }

    View view = View{{7, "Lobby"}};
};

TEST_F(DataCollectionTest, TheDeviceRecordIsSentAtOnceWithItsTimeStamp) {
    DataCollectionNotifier::LogDeviceInfo(R"({"DeviceInfo":{"model":"Desktop","ZentToken":"secret"}})");
    // An empty record is sent all the same, with the time stamp as its only key.
    DataCollectionNotifier::LogDeviceInfo("");
    Pump();
    auto sent = Uploads("/quilloGamesLog/clientlog/device");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["DeviceInfo"]["model"].Text(), "Desktop");
    EXPECT_FALSE(sent[0]["DeviceInfo"].Has("ZentToken")) << "tokens never leave the device";
    EXPECT_FALSE(sent[0]["ts"].Text().empty());
    EXPECT_EQ(sent[1].Keys(), std::vector<std::string>{"ts"});
    auto manager = DataCollectionManager::Existing();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->Collector(DeviceInfo)) << "stopped again within the frame";
}

TEST_F(DataCollectionTest, WithCollectionSwitchedOffNothingIsMadeOrSent) {
    // The switch has to be off before the first call, since it is that call which would make the
    // manager and its folder.
    ApplicationProperty::AllowDataCollection(false);
    DataCollectionNotifier::LogDeviceInfo("{}");
    DataCollectionNotifier::Init({ClickLog});
    Pump();
    EXPECT_FALSE(DataCollectionManager::Existing());
    EXPECT_TRUE(http->asked.empty());
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(DataCollectionTest, LeavingAViewWritesItsFileEvenWhenItGatheredNothing) {
    DataCollectionNotifier::Init({ClickLog});
    auto manager = DataCollectionManager::Existing();
    ASSERT_TRUE(manager);
    // The view entered comes first and the view left second. The file belongs to the one left, so
    // it must say 7 and Lobby, not 8 and Store.
    manager->ViewUpdatedCallBack(View{{8, "Store"}}, View{{7, "Lobby"}});
    ASSERT_TRUE(Run([&] { return !Logged("clk", "/clientlog/click").empty(); }, 20));
    auto file = Logged("clk", "/clientlog/click")[0];
    // The exact list also fixes the order of the keys: the records first, then the view, then the
    // identity fields.
    EXPECT_EQ(file.Keys(), (std::vector<std::string>{"clicks", "vid", "vn", "ds", "UDID", "UUID_EXT"}));
    EXPECT_EQ(file["clicks"].Count(), 0u);
    EXPECT_EQ(file["vid"].Text(), "7");
    EXPECT_EQ(file["vn"].Text(), "Lobby");
}

// Files are written off the main thread, a frame apart: none of them may take the name of one still waiting.
TEST_F(DataCollectionTest, ViewsLeftInQuickSuccessionEachKeepTheirFile) {
    DataCollectionNotifier::Init({NotificationLog});
    auto manager = DataCollectionManager::Existing();
    auto collector = manager->Collector(NotificationLog);
    constexpr int kViews = 30;
    // All thirty views are left within a single frame, so the files queue up faster than they are
    // written.
    for (int id = 1; id <= kViews; ++id)
        manager->ViewUpdatedCallBack(View{}, View{{id, "View" + std::to_string(id)}});
    collector->DeInit(); // uploads nothing more once it has ended
    // The reference turns null once the collector is destroyed. The limit of 120 frames leaves
    // four for each view.
    ASSERT_TRUE(Run([&] { return !collector; }, kViews * 4));
    Pump(); // its last upload is on its way
    // Each view has its own id, so a file that overwrote another would leave the set short of
    // thirty.
    std::set<std::string> views;
    for (auto& file : Logged("ntf", "/clientlog/notif"))
        views.insert(file["vid"].Text());
    EXPECT_EQ(views.size(), static_cast<size_t>(kViews));
}

TEST_F(DataCollectionTest, RecordsAreCleanedAtEveryDepthAndAFullViewFlushesEarly) {
    DataCollectionNotifier::Init({DataCollectionLog});
    auto manager = DataCollectionManager::Existing();
    auto collector = manager->Collector(DataCollectionLog);
    ASSERT_TRUE(collector);
    // The padding alone is as long as the configured file size, and the braces, key and quotes
    // around it add 10 characters, so this one record is over the limit by itself.
    std::string big(DataCollectionManager::DefaultConfigs()[1].FileSize, 'x');
    // One secret sits at the top and one two lists down; both must go while their neighbours a, b
    // and c stay.
    DataCollectionNotifier::NotifyDataColector(
        R"({"a":"1","list":[{"b":"2","inner":[{"password":"p","c":"3"}]}],"ZentToken":"t"})", DataCollectionLog);
    DataCollectionNotifier::NotifyDataColector(R"({"pad":")" + big + R"("})", DataCollectionLog);
    ASSERT_TRUE(Run([&] { return !Logged("act", "/clientlog/action").empty(); }, 60));
    auto file = Logged("act", "/clientlog/action")[0];
    // A file flushed early keeps its records under "File", while one written on leaving a view
    // keeps them under "actions".
    ASSERT_TRUE(file.Has("File")) << "the early flush";
    auto records = file["File"].Elements();
    ASSERT_EQ(records.size(), 2u) << "it waited for the new record";
    EXPECT_EQ(records[0].Dump(), R"({"a":"1","list":[{"b":"2","inner":[{"c":"3"}]}]})");
    // Leaving the view after the early flush still writes a file, which makes two in all.
    manager->ViewUpdatedCallBack(View{}, View{{7, "Lobby"}});
    ASSERT_TRUE(Run([&] { return Logged("act", "/clientlog/action").size() == 2; }, 60));
}

TEST_F(DataCollectionTest, WaitingFilesGoOneAFrameWhileTheCollectorRuns) {
    fs::create_directories(Folder());
    for (int i = 0; i < 3; ++i)
        std::ofstream(Folder() / ("0" + std::to_string(i) + ".dev")) << R"({"n":")" << i << R"("})";
    {
        std::ofstream(Folder() / "other.clk") << "{}";
    }
    DataCollectionNotifier::LogDeviceInfo("{}"); // starts and stops within the frame: one waiting file goes
    // Three files were waiting and one goes with the short-lived collector, so two are left. The
    // collector started next sends those two.
    Pump(5);
    EXPECT_EQ(Files("dev").size(), 2u);
    EXPECT_EQ(Files("clk").size(), 1u) << "another type's files stay";
    DataCollectionNotifier::Init({DeviceInfo});
    Pump(5);
    EXPECT_TRUE(Files("dev").empty());
    // The record of the first call counts as well: 1 record, 1 file sent with it and 2 sent later
    // make 4.
    EXPECT_EQ(Uploads("/clientlog/device").size(), 4u); // three files and the record
}

TEST_F(DataCollectionTest, ADamagedWaitingFileEndsTheCollectorAndNothingElse) {
    fs::create_directories(Folder());
    {
        std::ofstream(Folder() / "bad.ntf") << "not json";
    }
    DataCollectionNotifier::Init({NotificationLog, ClickLog});
    Pump(3);
    auto manager = DataCollectionManager::Existing();
    auto collector = manager->Collector(NotificationLog);
    // Both outcomes are accepted, a collector already destroyed and one that is still there but no
    // longer active.
    EXPECT_FALSE(collector && collector->IsActive());
    EXPECT_TRUE(manager->Collector(ClickLog)->IsActive());
    // The damaged file goes with it, so that it cannot end every later collector of its kind.
    EXPECT_FALSE(fs::exists(Folder() / "bad.ntf"));
    Pump(3);
    DataCollectionNotifier::Init({NotificationLog});
    Pump(3);
    collector = manager->Collector(NotificationLog);
    EXPECT_TRUE(collector && collector->IsActive()) << "the next collector of that kind runs";
}

TEST_F(DataCollectionTest, KeyValueItemsAreOneActionRecordOfTheViewWithoutSecrets) {
    // The list is read as key, value, key, value. The token pair and the pair with an empty key
    // are dropped, the second UUID loses to the first, and the last key has no value, so only
    // AppStartTime and UUID are left.
    const std::vector<std::string> items = {"AppStartTime",
                                            "12/29/2026 5:00:00 AM",
                                            "UUID",
                                            "dev-1",
                                            "ZentToken",
                                            "zt-secret",
                                            "",
                                            "no key",
                                            "UUID",
                                            "again",
                                            "dangling"};
    DataCollectionNotifier::LogKeyValueItems(items); // no action log runs: nothing is kept
    DataCollectionNotifier::Init({DataCollectionLog});
    auto manager = DataCollectionManager::Existing();
    DataCollectionNotifier::LogKeyValueItems(items);
    // A lone key gives no pair at all, and no empty record may be added for it: the file below
    // holds one record, not two.
    DataCollectionNotifier::LogKeyValueItems({"dangling"});
    manager->ViewUpdatedCallBack(View{}, View{{7, "Lobby"}});
    ASSERT_TRUE(Run([&] { return !Logged("act", "/clientlog/action").empty(); }, 60));
    auto files = Logged("act", "/clientlog/action");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["actions"].Dump(), R"([{"AppStartTime":"12/29/2026 5:00:00 AM","UUID":"dev-1"}])");
    EXPECT_EQ(files[0]["vn"].Text(), "Lobby");
}

TEST_F(DataCollectionTest, StoppingRefusesNewRecordsAndEndsOnceTheQueuesAreEmpty) {
    DataCollectionNotifier::Init({ClickLog});
    auto manager = DataCollectionManager::Existing();
    auto collector = manager->Collector(ClickLog);
    DataCollectionNotifier::NotifyDataColector(R"({"bid":"1"})", ClickLog);
    // This queues a file before the stop is asked for, which gives the collector work to finish.
    manager->ViewUpdatedCallBack(View{}, View{{7, "Lobby"}});
    DataCollectionNotifier::DeInit({ClickLog});
    // The record goes straight to the collector, so it is the stopping collector itself that has
    // to refuse it.
    collector->AddData(R"({"bid":"2"})", 7);
    // Still alive here: stopping does not destroy it while the queued file is waiting.
    EXPECT_TRUE(collector);
    ASSERT_TRUE(Run([&] { return !collector; }, 60)) << "it ends";
    Pump(); // an upload it queued on the way out still goes
    auto files = Logged("clk", "/clientlog/click");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["clicks"].Dump(), R"([{"bid":"1"}])") << "queued work was done, the late record refused";
}

} // namespace
} // namespace hv::test
