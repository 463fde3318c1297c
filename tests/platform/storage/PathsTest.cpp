/*
 * Checks how names and settings turn into paths, and what then reaches the disk. Inside and
 * Resolve are compared purely as path values, so the places they name need not exist. Create and
 * WriteFileAtomic work in a TempFolder and are judged by what they leave there. The Create test
 * passes its folder explicitly, so it does not depend on the environment variables the Resolve
 * test sets.
 */
#include "engine/platform/Storage.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hv {
namespace {

namespace fs = std::filesystem;

TEST(Paths, InsideKeepsNamesInTheirFolder) {
    const fs::path folder = "/data/halvern";
    struct Case {
        const char* name;
        const char* expected; // nullptr: refused
    } cases[] = {
        {"prefs", "/data/halvern/prefs"},
        {"cache/a/b.png", "/data/halvern/cache/a/b.png"},
        {"./a/./b", "/data/halvern/a/b"},
        {"..", nullptr},
        {"a/../../b", nullptr},
        {"a/../b", nullptr}, // any ".." is refused, even one that would stay inside
        {"/etc/passwd", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"./", nullptr},
    };
    for (auto& c : cases) {
        auto result = Paths::Inside(folder, c.name);
        if (c.expected)
            EXPECT_EQ(result, fs::path(c.expected)) << c.name;
        else
            EXPECT_FALSE(result) << c.name;
    }
    // The length of 3 keeps the zero byte in the name; without it the view would end at "a", an
    // acceptable name.
    EXPECT_FALSE(Paths::Inside(folder, std::string_view("a\0b", 3)));
}

TEST(Paths, DataDirArgumentWinsOverEnvironment) {
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    auto fromXdg = Paths::Resolve(std::nullopt);
    EXPECT_EQ(fromXdg.Data(), "/xdg/data/halvern");
    EXPECT_EQ(fromXdg.Cache(), "/xdg/cache/halvern");
    auto fromArgument = Paths::Resolve(fs::path("/somewhere/mine/"));
    // The argument is used as it is, less its trailing slash, with no "halvern" added as under the
    // XDG folders.
    EXPECT_EQ(fromArgument.Data(), "/somewhere/mine");
    EXPECT_TRUE(fromArgument.Cache().string().starts_with("/somewhere/mine/"));
    EXPECT_TRUE(fromArgument.Temp().string().starts_with("/somewhere/mine/"));

    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME counts as unset, so the folder comes from HOME.
    EXPECT_EQ(Paths::Resolve(std::nullopt).Data(), "/home/player/.local/share/halvern");
}

TEST(Paths, CreateMakesPrivateFoldersAndEmptiesTemp) {
    test::TempFolder root;
    auto paths = Paths::Resolve(root / "data");
    std::string error;
    ASSERT_TRUE(paths.Create(error)) << error;
    test::TempFolder::Write(paths.Temp() / "left-over", "x");
    test::TempFolder::Write(paths.Cache() / "kept", "x");
    // A second Create, as at a next start, empties Temp but leaves Cache alone.
    ASSERT_TRUE(paths.Create(error)) << error;
    EXPECT_FALSE(fs::exists(paths.Temp() / "left-over"));
    EXPECT_TRUE(fs::exists(paths.Cache() / "kept"));
    struct stat info{};
    ASSERT_EQ(::stat(paths.Data().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    test::TempFolder::Write(root / "file", "x");
    // A plain file sits where the data folder should go, so Create must fail and name it.
    EXPECT_FALSE(Paths::Resolve(root / "file").Create(error));
    EXPECT_NE(error.find("file"), std::string::npos);
}

TEST(WriteFileAtomic, ReplacesWholeOrReportsAndLeavesTargetAlone) {
    test::TempFolder folder;
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(folder / "f", "old", FileAccess::Shared, error)) << error;
    // Nine bytes are 3 for "new", the zero and 5 for "bytes"; without the count the string would
    // stop at "new".
    ASSERT_TRUE(WriteFileAtomic(folder / "f", std::string("new\0bytes", 9), FileAccess::Shared, error)) << error;
    EXPECT_EQ(test::TempFolder::Read(folder / "f"), std::string("new\0bytes", 9));
    EXPECT_FALSE(fs::exists(folder / "f.tmp"));

    // The parent folder is not created on the way: the write fails and the reason names the path.
    EXPECT_FALSE(WriteFileAtomic(folder / "missing" / "f", "x", FileAccess::Shared, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace
} // namespace hv
