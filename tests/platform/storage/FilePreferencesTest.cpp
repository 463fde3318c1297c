#include "platform/storage/FilePreferences.h"
#include "base/Files.h"
#include "platform/storage/TempFolder.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hv {
namespace {

namespace fs = std::filesystem;

class FilePreferencesTest : public testing::Test {
protected:
    fs::path File() const { return mFolder / "preferences"; }
    test::TempFolder mFolder;
};

TEST_F(FilePreferencesTest, ValuesSurviveReopenOnlyAfterSave) {
    {
        FilePreferences prefs(File());
        EXPECT_EQ(prefs.OpenProblem(), "");
        prefs.SetText("name", "Ada\tLovelace\n");
        prefs.SetInt("coins", -9'000'000'000);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetText("gone", "x");
        prefs.Delete("gone");
        EXPECT_TRUE(prefs.Save());
        prefs.SetText("unsaved", "x");
    }
    FilePreferences prefs(File());
    EXPECT_EQ(prefs.GetText("name"), "Ada\tLovelace\n");
    EXPECT_EQ(prefs.GetInt("coins"), -9'000'000'000);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(prefs.Has("gone"));
    EXPECT_FALSE(prefs.Has("unsaved"));
    EXPECT_EQ(prefs.GetText("unsaved", "fallback"), "fallback");
}

TEST_F(FilePreferencesTest, ReadingAsAnotherKindGivesTheFallback) {
    FilePreferences prefs(File());
    prefs.SetText("number", "5");
    prefs.SetInt("count", 5);
    EXPECT_TRUE(prefs.Has("number"));
    EXPECT_EQ(prefs.GetInt("number", -1), -1);
    EXPECT_EQ(prefs.GetText("count", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("count", 2.5f), 2.5f);
    prefs.SetText("count", "now text"); // a key changes kind when set again
    EXPECT_EQ(prefs.GetText("count"), "now text");
}

// A crash after the new file is on disk but before it replaces the old one: the old values are all there.
TEST_F(FilePreferencesTest, CrashBeforeRenameKeepsEarlierValues) {
    {
        FilePreferences prefs(File());
        prefs.SetInt("coins", 5);
        prefs.SetText("name", "old");
        ASSERT_TRUE(prefs.Save());
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueFile::Entries changed{{"coins", {'i', "9"}}};
        std::string error;
        WriteFileAtomic(File(), KeyValueFile::Encode(changed), FileAccess::Shared, error, [] { ::_exit(3); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 3) << "the crash point was not reached";
    EXPECT_TRUE(fs::exists(fs::path(File()) += ".tmp"));

    FilePreferences prefs(File());
    EXPECT_EQ(prefs.OpenProblem(), "");
    EXPECT_EQ(prefs.GetInt("coins"), 5);
    EXPECT_EQ(prefs.GetText("name"), "old");
    EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp"));
}

// A writer killed at arbitrary moments never leaves a file that fails to read, nor loses a value it had saved;
// saving on the preferences' own thread included.
TEST_F(FilePreferencesTest, KillAtAnyMomentLosesNoSavedValue) {
    constexpr int kRounds = 12;
    for (bool soon : {false, true}) {
        for (int round = 0; round < kRounds; ++round) {
            int64_t before = FilePreferences(File()).GetInt("counter", 0);
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                FilePreferences prefs(File());
                for (int64_t n = prefs.GetInt("counter", 0) + 1;; ++n) {
                    prefs.SetInt("counter", n);
                    prefs.SetText("padding", std::string(static_cast<size_t>(n % 4096), 'x'));
                    soon ? prefs.SaveSoon() : prefs.Save();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            FilePreferences prefs(File());
            ASSERT_EQ(prefs.OpenProblem(), "") << "round " << round << (soon ? " saving soon" : "");
            EXPECT_GE(prefs.GetInt("counter", 0), before) << "round " << round;
            EXPECT_EQ(prefs.GetText("padding").size(), static_cast<size_t>(prefs.GetInt("counter") % 4096));
        }
    }
    EXPECT_GT(FilePreferences(File()).GetInt("counter"), 0);
}

// Saves handed to the writer reach the disk whole and in their order: a reader beside it never sees the counter go
// back, and Save() (or closing) waits for the last of them.
TEST_F(FilePreferencesTest, SavesOffTheCallersThreadKeepTheirOrder) {
    constexpr int64_t kSaves = 300;
    auto readCounter = [&]() -> int64_t {
        auto text = ReadWholeFile(File());
        if (!text) return 0; // not written yet
        auto entries = KeyValueFile::Decode(*text);
        EXPECT_TRUE(entries) << "a half-written file";
        auto it = entries ? entries->find("counter") : KeyValueFile::Entries::iterator();
        return entries && it != entries->end() ? std::stoll(it->second.value) : -1;
    };
    {
        FilePreferences prefs(File());
        int64_t seen = 0;
        for (int64_t n = 1; n <= kSaves; ++n) {
            prefs.SetInt("counter", n);
            EXPECT_TRUE(prefs.SaveSoon());
            const int64_t now = readCounter();
            EXPECT_GE(now, seen) << "an older save replaced a newer one";
            seen = now;
        }
        prefs.SetInt("last", 1);
        EXPECT_TRUE(prefs.SaveSoon());
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(readCounter(), kSaves);
        EXPECT_TRUE(FilePreferences(File()).Has("last"));
        prefs.SetInt("counter", kSaves + 1);
        prefs.SaveSoon();
    }
    EXPECT_EQ(readCounter(), kSaves + 1) << "closing writes what was handed over";
}

// A save that failed on the writer is not forgotten: the next save writes its values, even with nothing new.
TEST_F(FilePreferencesTest, AFailedSaveOffTheCallersThreadIsWrittenByTheNext) {
    const fs::path folder = mFolder / "later";
    FilePreferences prefs(folder / "preferences");
    prefs.SetInt("coins", 7);
    prefs.SaveSoon();
    EXPECT_FALSE(prefs.Save()) << "the folder is not there yet";
    EXPECT_NE(prefs.SaveProblem(), "");
    fs::create_directory(folder);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(folder / "preferences").GetInt("coins"), 7);
}

TEST_F(FilePreferencesTest, DamagedFileIsSetAsideAndDefaultsStart) {
    const std::string cases[] = {
        "not preferences at all",
        "halvern-kv 1\n+ coins\ti\tlots\nend 1\n", // a number that does not read
        "halvern-kv 1\n+ coins\ti\t5\n",           // cut short
    };
    for (auto& text : cases) {
        test::TempFolder::Write(File(), text);
        {
            FilePreferences prefs(File());
            EXPECT_NE(prefs.OpenProblem(), "") << text;
            EXPECT_FALSE(prefs.Has("coins"));
            EXPECT_EQ(test::TempFolder::Read(fs::path(File()) += ".damaged"), text);
            prefs.SetInt("coins", 1);
            EXPECT_TRUE(prefs.Save());
        }
        EXPECT_EQ(FilePreferences(File()).GetInt("coins"), 1);
    }
}

// What no save of ours leaves: a pipe, which would hold an open for ever, and a file far too large to be ours. Each is
// set aside at once, as a damaged file is. The open runs in a child, so that a hang fails the test instead of holding
// it.
TEST_F(FilePreferencesTest, APipeOrAnAbsurdlyLargeFileIsSetAsideAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }},
        {"too large",
         [&] {
             KeyValueFile::Entries huge{{"filler", {'s', std::string(KeyValueFile::kMaxFileBytes, 'x')}}};
             test::TempFolder::Write(File(), KeyValueFile::Encode(huge));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePreferences prefs(File());
            ::_exit(prefs.OpenProblem().empty() || prefs.Has("filler") ? 1 : 0);
        }
        int status = 0;
        const auto start = std::chrono::steady_clock::now();
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                FAIL() << "the open hung";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it started afresh with the problem said";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_TRUE(fs::exists(fs::path(File()) += ".damaged"));
        fs::remove(fs::path(File()) += ".damaged");
    }
}

TEST_F(FilePreferencesTest, SaveFailureIsReportedAndKeepsValues) {
    FilePreferences prefs(mFolder / "no-such-folder" / "preferences");
    prefs.SetInt("coins", 3);
    EXPECT_FALSE(prefs.Save());
    EXPECT_NE(prefs.SaveProblem(), "");
    EXPECT_EQ(prefs.GetInt("coins"), 3);
}

} // namespace
} // namespace hv
