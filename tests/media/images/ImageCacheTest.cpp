// The disk cache under damage: a broken index, a broken or missing file, answers that are no picture or too large,
// a cache folder that cannot be written, and names that try to leave the folder.
#include "app/core/AppNeighbours.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "media/MediaFixture.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/LazyLoader.h"

#include <fstream>
#include <set>

namespace hv::test {
namespace {

// Drives the picture loader and the disk cache against prepared HTTP answers in a test data
// folder, then compares loader status, index text and picture files. A picture gets into the cache
// either through StatusOf, which runs a whole load, or straight through AddImageToCache; the tests
// then change files on disk and look again. The cache is one shared instance: Unload drops it, and
// the next Instance call reads the index from disk. Tests that read the index text after a change
// call WaitForDisk first.
constexpr const char* kTile = "http://127.0.0.1:9/art/tile.png";
constexpr const char* kOther = "http://127.0.0.1:9/art/other.png";
namespace fs = std::filesystem;

class ImageCacheTest : public MediaTest {
protected:
    Ref<LazyLoader> Load(const std::string& url) {
        auto object = W().Create("picture");
        auto loader = object->Add<LazyLoader>();
        loader->_image = object->Add<Image>();
        loader->SetAsset({}, Args{url});
        Run([&] { return loader->LoaderStatus != ImageLoadStatus::REQUESTING; });
        DestroyNow(object);
        return loader;
    }
    // Every call builds a new picture object and destroys it before returning. No texture stays in
    // memory for the address, so a second call has to use the disk cache or the network, which is
    // what the tests here want to observe. The status is copied out before the object goes.
    ImageLoadStatus StatusOf(const std::string& url) {
        auto object = W().Create("picture");
        auto loader = object->Add<LazyLoader>();
        loader->_image = object->Add<Image>();
        loader->SetAsset({}, Args{url});
        // The wait ends on any status but REQUESTING, so a failed load ends it just as a finished
        // one does.
        Run([&] { return loader->LoaderStatus != ImageLoadStatus::REQUESTING; });
        auto status = loader->LoaderStatus;
        DestroyNow(object);
        return status;
    }
    // Binary mode keeps the bytes exactly as stored, so the result can be compared with what was
    // served. A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the next line runs. An existing file is replaced, not extended.
    static void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(ImageCacheTest, TheIndexIsTheDocumentedXmlAndSurvivesARestart) {
    http->Serve(kTile, "PIC 2x2");
    ASSERT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED);
    // A loaded picture does not mean that the index is already written; without this wait the read
    // below could find an old file or none.
    ImageCaacheData::Instance().WaitForDisk();
    auto index = ReadFile(ImageCaacheData::FilePath());
    EXPECT_NE(index.find("<ImageCaacheData>"), std::string::npos);
    EXPECT_NE(index.find("<ServerURL>" + std::string(kTile) + "</ServerURL>"), std::string::npos);
    EXPECT_NE(index.find("<ImageID>0</ImageID>"), std::string::npos);
    auto& item = ImageCaacheData::Instance().ImageCacheDataCollection.at(0);
    // The first character of LocalURI is dropped before the join, because appending a path that
    // starts with a slash would replace the folder instead of extending it.
    EXPECT_EQ(ReadFile(ImageCaacheData::FileURI() / item.LocalURI->substr(1)), "PIC 2x2") << "bytes as sent";

    // With the instance gone, the entry can only come from the index file, as it would after a
    // restart.
    ImageCaacheData::Unload();
    EXPECT_TRUE(ImageCaacheData::Instance().ImageAvaialble(kTile));
}

// A hit records its time without writing the index each time; the time reaches the disk with the next change, or when
// the cache is unloaded, in the folder the index was read from.
TEST_F(ImageCacheTest, AHitsTimeGoesToDiskWithTheNextChangeNotAtEachHit) {
    auto& cache = ImageCaacheData::Instance();
    ASSERT_TRUE(cache.AddImageToCache(kTile, "PIC 2x2"));
    cache.WaitForDisk();
    // This text is the baseline: if any of the three hits below caused a write, the changed access
    // time would make the index differ from it.
    const auto written = ReadFile(ImageCaacheData::FilePath());
    std::string local;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cache.GetLocalPath(kTile, local));
    cache.WaitForDisk();
    EXPECT_EQ(ReadFile(ImageCaacheData::FilePath()), written) << "a hit alone does not rewrite the index";
    ASSERT_TRUE(cache.AddImageToCache(kOther, "PIC 3x3"));
    cache.WaitForDisk();
    const auto index = ReadFile(ImageCaacheData::FilePath());
    // Finds the first entry whose time is still 0. The first picture was hit and the second was
    // not, so that entry must be the second, and its zero stands after its address. Had the hits
    // been lost, the first zero would belong to the first picture and come before kOther.
    const auto never = index.find("<LastAccessedTS>0</LastAccessedTS>");
    EXPECT_GT(never, index.find(kOther)) << "the change carried the first picture's hit, before the new one";

    ASSERT_TRUE(cache.GetLocalPath(kOther, local));
    // Index 1 is kOther, the second picture added. Its new time exists only in memory at this
    // point, as no change to the cache follows.
    const int64_t hit = cache.ImageCacheDataCollection.at(1).LastAccessedTS;
    // The original folder is remembered so that the test can return to it after the switch.
    const fs::path first = dataDir, second = dataDir / "elsewhere";
    fs::create_directories(second);
    MediaPlatform::SetDataFolder(second); // unloads the cache
    EXPECT_FALSE(fs::exists(ImageCaacheData::FilePath())) << "nothing of the old index lands in the new folder";
    MediaPlatform::SetDataFolder(first);
    // The same time after coming back shows that unloading wrote the pending hit into the folder
    // the index came from.
    EXPECT_EQ(ImageCaacheData::Instance().ImageCacheDataCollection.at(1).LastAccessedTS, hit);
}

TEST_F(ImageCacheTest, ADamagedIndexStartsAfreshAndLosesNothingElse) {
    http->Serve(kTile, "PIC 2x2");
    ASSERT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED);
    // A file beside the cache folder, to show that starting afresh touches nothing outside the
    // cache.
    WriteFile(dataDir / "preferences", "kept");
    // Three kinds of damage: XML that breaks off with its elements open, bytes that are not XML,
    // and an empty file. Each round ends with the picture stored again, so the next one starts
    // from a good entry.
    for (const char* damage : {"<ImageCaacheData><ImageCacheDataCollection><ImageCacheItem>", "\x01\x02garbage", ""}) {
        SCOPED_TRACE(damage);
        // Unloading comes before the damage, because it can write pending access times and would
        // then replace the damaged text with a good index.
        ImageCaacheData::Unload();
        fs::create_directories(ImageCaacheData::FileURI());
        WriteFile(ImageCaacheData::FilePath(), damage);
        EXPECT_FALSE(ImageCaacheData::Instance().ImageAvaialble(kTile));
        EXPECT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED) << "downloaded again";
    }
    EXPECT_EQ(ReadFile(dataDir / "preferences"), "kept");
}

TEST_F(ImageCacheTest, AMissingOrDamagedFileIsDroppedAndDownloadedAgain) {
    http->Serve(kTile, "PIC 2x2");
    http->Serve(kOther, "PIC 3x3");
    ASSERT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED);
    ASSERT_EQ(StatusOf(kOther), ImageLoadStatus::LOADED);
    auto& cache = ImageCaacheData::Instance();
    // Searches the collection at each call, so it follows entries that were dropped and added
    // again. An address without an entry gives an empty path.
    auto fileOf = [&](const char* url) {
        for (auto& item : cache.ImageCacheDataCollection)
            if (item.ServerURL == url) return ImageCaacheData::FileURI() / item.LocalURI->substr(1);
        return fs::path();
    };
    // One file is gone and the other is present but cannot be decoded; the two cases take
    // different ways through the loader.
    fs::remove(fileOf(kTile));
    WriteFile(fileOf(kOther), "not a picture any more");

    // A missing file is noticed at lookup, so the same load goes on to the network and succeeds:
    // one request at the start and one now make two.
    EXPECT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED);
    EXPECT_EQ(http->Count(kTile), 2u);
    EXPECT_EQ(StatusOf(kOther), ImageLoadStatus::FAILED) << "the damaged copy fails once";
    EXPECT_FALSE(cache.ImageAvaialble(kOther));
    // The failed load made no request but dropped the entry, so this one downloads. That is why
    // the count below is two and not three.
    EXPECT_EQ(StatusOf(kOther), ImageLoadStatus::LOADED);
    EXPECT_EQ(http->Count(kOther), 2u);
    // Both entries were replaced, not added a second time.
    EXPECT_EQ(cache.ImageCacheDataCollection.size(), 2u);
}

TEST_F(ImageCacheTest, AnswersThatAreNoPictureAreNeitherShownNorStored) {
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // Each case has one reason to be refused. The error page carries a valid picture, so only its
    // status counts against it; the oversized body starts with a valid header and exceeds the
    // limit by the seven characters of that header.
    const std::vector<Case> cases = {
        {"text", "<html>oops</html>", 200},
        {"empty", "", 200},
        {"an error page", "PIC 2x2", 500},
        {"beyond the answer limit", "PIC 2x2" + std::string(HTTPManager::kMaxAnswerBytes, ' '), 200},
        {"absurd dimensions", "PIC 200000x200000", 200},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An address of its own per case keeps one result from affecting the next.
        std::string url = std::string(kTile) + "?case=" + c.what;
        http->Serve(url, c.body, c.status);
        EXPECT_EQ(StatusOf(url), ImageLoadStatus::FAILED);
        EXPECT_FALSE(ImageCaacheData::Instance().ImageAvaialble(url));
    }
    // Nothing was stored in any case, so the index file was never created.
    EXPECT_FALSE(fs::exists(ImageCaacheData::FilePath()));
}

TEST_F(ImageCacheTest, AnUnwritableCacheFolderStillShowsThePicture) {
    // A plain file takes the name of the cache folder, so the folder cannot be created and storing
    // fails.
    WriteFile(dataDir / ImageCaacheData::URI, "a file where the folder should be");
    http->Serve(kTile, "PIC 2x2");
    EXPECT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED);
    EXPECT_FALSE(ImageCaacheData::Instance().ImageAvaialble(kTile));
    EXPECT_EQ(StatusOf(kTile), ImageLoadStatus::LOADED) << "simply downloaded again";
}

TEST_F(ImageCacheTest, IndexNamesCannotLeaveTheCacheFolder) {
    // This is a valid picture outside the cache folder, so a refusal below cannot be due to a
    // missing file or bad content.
    WriteFile(dataDir / "secret.png", "PIC 2x2");
    fs::create_directories(ImageCaacheData::FileURI());
    // The first entry climbs out with a parent step, the second gives an absolute path, and the
    // third has no local name.
    WriteFile(ImageCaacheData::FilePath(), R"(<ImageCaacheData><ImageCacheDataCollection>
      <ImageCacheItem><ServerURL>http://a/1</ServerURL><LocalURI>/../secret.png</LocalURI></ImageCacheItem>
      <ImageCacheItem><ServerURL>http://a/2</ServerURL><LocalURI>)" +
                                               (dataDir / "secret.png").string() +
                                               R"(</LocalURI></ImageCacheItem>
      <ImageCacheItem><ServerURL>http://a/3</ServerURL></ImageCacheItem>
    </ImageCacheDataCollection></ImageCaacheData>)");
    auto& cache = ImageCaacheData::Instance();
    // Reading the index keeps all three entries; they are refused and removed only when looked up.
    ASSERT_EQ(cache.ImageCacheDataCollection.size(), 3u);
    for (const char* url : {"http://a/1", "http://a/2", "http://a/3"}) {
        std::string local;
        EXPECT_FALSE(cache.GetLocalPath(url, local)) << url;
        EXPECT_TRUE(local.empty());
    }
    EXPECT_TRUE(cache.ImageCacheDataCollection.empty()) << "such entries are dropped";
    EXPECT_FALSE(cache.ResolvedFile("file://" + (dataDir / "secret.png").string()));
}

TEST_F(ImageCacheTest, PicturesStoredInOneMillisecondGetFilesOfTheirOwn) {
    auto& cache = ImageCaacheData::Instance();
    // The loop is quick enough for several pictures to fall into one millisecond, so a name made
    // from the time alone would repeat. The set below merges equal names, and a size of 5 means
    // that all differ.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(cache.AddImageToCache("http://a/" + std::to_string(i), "PIC 1x1 #" + std::to_string(i)));
    std::set<std::string> files;
    for (auto& item : cache.ImageCacheDataCollection)
        files.insert(*item.LocalURI);
    EXPECT_EQ(files.size(), 5u);
    // The address decides, not the content: these bytes differ from the ones stored first, and the
    // call is still refused.
    EXPECT_FALSE(cache.AddImageToCache("http://a/0", "PIC 1x1")) << "stored once";
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

TEST_F(ImageCacheTest, TheFrameworkClearsTheCacheThroughItsHook) {
    MediaPlatform::WireNeighbours();
    ASSERT_TRUE(ImageCaacheData::Instance().AddImageToCache("http://a/1", "PIC 1x1"));
    // Makes sure that the folder exists first; otherwise its absence after the hook would prove
    // nothing.
    ASSERT_TRUE(fs::exists(ImageCaacheData::FileURI()));
    AppNeighbours::Call(AppNeighbours::Get().cleanImageCache); // a new client version
    EXPECT_FALSE(fs::exists(ImageCaacheData::FileURI()));
    // The hooks are shared by the process, so they are reset before another test runs.
    AppNeighbours::Reset();
}

} // namespace
} // namespace hv::test
