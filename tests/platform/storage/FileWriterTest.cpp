// The background file writer: files land whole and in their order, a file's newest version always wins, a failure is
// reported until a newer version of that file is written, and closing writes everything handed over.
#include "engine/platform/Storage.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hv {
namespace {

namespace fs = std::filesystem;

// A watcher beside the writer: a file handed over later is never on disk while one handed over before it is missing,
// and each file ends with its newest version, whole.
TEST(FileWriterTest, FilesLandWholeInTheOrderTheyWereHandedOver) {
    test::TempFolder folder;
    constexpr int kFiles = 200;
    auto name = [&](int i) { return folder / ("file" + std::to_string(i)); };
    auto body = [](int i, int version) { return std::string(1000 + i, static_cast<char>('a' + version)); };
    {
        FileWriter writer;
        int seen = 0;
        for (int i = 0; i < kFiles; ++i) {
            writer.Write(name(i), body(i, 0), FileAccess::Shared, i % 20 == 0); // a few flushed
            if (i % 10 == 9) writer.Write(name(i - 5), body(i - 5, 1), FileAccess::Shared, false);
            // The newest file on disk first, then those before it: a file handed over again may go to the end of the
            // queue, the others keep their order.
            int newest = i;
            while (newest >= seen && (newest % 10 == 4 || !fs::exists(name(newest))))
                --newest;
            for (; seen < newest; ++seen)
                if (seen % 10 != 4) ASSERT_TRUE(fs::exists(name(seen))) << newest << " before " << seen;
        }
    } // closing writes what is left
    for (int i = 0; i < kFiles; ++i) {
        SCOPED_TRACE(i);
        const bool rewritten = i % 10 == 4;
        EXPECT_EQ(test::TempFolder::Read(name(i)), body(i, rewritten ? 1 : 0)) << "the newest version, whole";
    }
    for (auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left";
}

TEST(FileWriterTest, WaitingCoversAFileUntilItIsOnDisk) {
    test::TempFolder folder;
    FileWriter writer;
    const fs::path file = folder / "a";
    EXPECT_FALSE(writer.Waiting(file));
    for (int i = 0; i < 50; ++i) {
        writer.Write(file, std::string(100'000, 'x'), FileAccess::Shared, false);
        EXPECT_TRUE(writer.Waiting(file) || fs::exists(file)) << "neither waiting nor written";
    }
    writer.Flush();
    EXPECT_FALSE(writer.Waiting(file));
    EXPECT_EQ(fs::file_size(file), 100'000u);
}

TEST(FileWriterTest, AFailureIsReportedOnceAndANewerVersionMakesUpForIt) {
    test::TempFolder folder;
    FileWriter writer;
    const fs::path later = folder / "later" / "file", other = folder / "missing" / "file";
    writer.Write(later, "one", FileAccess::Shared, true);
    writer.Write(other, "two", FileAccess::Shared, false);
    writer.Flush();
    auto problems = writer.TakeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].target, later);
    EXPECT_NE(problems[0].reason.find("later"), std::string::npos) << problems[0].reason;
    EXPECT_TRUE(writer.TakeProblems().empty()) << "reported once";

    writer.Write(later, "three", FileAccess::Shared, true);
    writer.Write(other, "four", FileAccess::Shared, true);
    fs::create_directory(folder / "later");
    writer.Flush();
    writer.Write(later, "five", FileAccess::OwnerOnly, true);
    writer.Flush();
    problems = writer.TakeProblems();
    ASSERT_EQ(problems.size(), 1u) << "the file written since is left out";
    EXPECT_EQ(problems[0].target, other);
    EXPECT_EQ(test::TempFolder::Read(later), "five");
    struct stat info{};
    ASSERT_EQ(::stat(later.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
} // namespace hv
