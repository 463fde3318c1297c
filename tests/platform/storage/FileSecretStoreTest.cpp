#include "platform/storage/FileSecretStore.h"
#include "base/Files.h"
#include "platform/storage/KeyValueFile.h"
#include "platform/storage/KeyringSecretStore.h"
#include "platform/storage/TempFolder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hv {
namespace {

namespace fs = std::filesystem;

unsigned Mode(const fs::path& file) {
    struct stat info{};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

/// Whether the keyring's client library is in the process.
bool KeyringLibraryLoaded() { return ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr; }

TEST(FileSecretStore, KeepsSecretsOwnerOnlyAcrossReopen) {
    test::TempFolder folder;
    fs::path file = folder / "secrets";
    {
        FileSecretStore store(file);
        EXPECT_FALSE(store.Get("SESID"));
        EXPECT_TRUE(store.Set("SESID", "s3cr3t\nvalue"));
        EXPECT_TRUE(store.Set("ATOKEN", ""));
        std::string reason;
        ASSERT_TRUE(store.Flush(reason)) << reason;
        EXPECT_EQ(Mode(file), 0600u);
    }
    FileSecretStore store(file);
    EXPECT_EQ(store.Get("SESID"), "s3cr3t\nvalue");
    EXPECT_EQ(store.Get("ATOKEN"), ""); // an empty secret is not an absent one
    EXPECT_TRUE(store.Delete("SESID"));
    std::string reason;
    ASSERT_TRUE(store.Flush(reason)) << reason;
    EXPECT_FALSE(FileSecretStore(file).Get("SESID"));
    EXPECT_EQ(Mode(file), 0600u);
}

// Changes are served from memory at once while the file follows on the store's writer: a reader beside it never
// sees a version older than one it saw, nor a half-written file, and closing leaves the last version on disk.
TEST(FileSecretStore, ASecretIsReadBackAtOnceAndTheFileFollowsInOrder) {
    test::TempFolder folder;
    fs::path file = folder / "secrets";
    constexpr int kChanges = 200;
    auto onDisk = [&]() -> int {
        auto text = ReadWholeFile(file);
        if (!text) return 0; // not written yet
        auto entries = KeyValueFile::Decode(*text);
        EXPECT_TRUE(entries) << "a half-written file";
        auto it = entries ? entries->find("SESID") : KeyValueFile::Entries::iterator();
        return entries && it != entries->end() ? std::stoi(it->second.value) : -1;
    };
    {
        FileSecretStore store(file);
        int seen = 0;
        for (int n = 1; n <= kChanges; ++n) {
            ASSERT_TRUE(store.Set("SESID", std::to_string(n)));
            ASSERT_EQ(store.Get("SESID"), std::to_string(n));
            ASSERT_TRUE(store.Set("TR", "receipt"));
            ASSERT_TRUE(store.Delete("TR"));
            ASSERT_FALSE(store.Get("TR"));
            const int now = onDisk();
            ASSERT_GE(now, seen) << "an older file replaced a newer one";
            seen = now;
        }
    }
    EXPECT_EQ(onDisk(), kChanges);
    FileSecretStore reopened(file);
    EXPECT_FALSE(reopened.Get("TR"));
    EXPECT_EQ(Mode(file), 0600u);
    for (auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left";
}

// A process that stores a secret and ends normally right after has it in the file: the end waits for the writer.
TEST(FileSecretStore, AProcessThatEndsNormallyRightAfterAChangeHasItOnDisk) {
    test::TempFolder folder;
    fs::path file = folder / "secrets";
    for (bool deleted : {false, true}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // As the client's, the store lives until the process ends.
            static FileSecretStore store(file);
            deleted ? store.Delete("TR") : store.Set("TR", "receipt-1");
            std::exit(store.Set("SESID", deleted ? "token-2" : "token-1") ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        FileSecretStore store(file);
        EXPECT_EQ(store.Get("SESID"), deleted ? "token-2" : "token-1");
        EXPECT_EQ(store.Get("TR"), deleted ? std::nullopt : std::optional<std::string>("receipt-1"));
    }
}

// A write that fails is reported by the next change and by Flush, never with a secret in the reason; the secrets are
// kept for the run meanwhile, and the next write that goes through makes up for it.
TEST(FileSecretStore, AFailedWriteIsReportedAndMadeUpForByALaterOne) {
    test::TempFolder folder;
    fs::path file = folder / "later" / "secrets"; // its folder is not there yet
    {
        FileSecretStore store(file);
        EXPECT_TRUE(store.Set("SESID", "first-secret")) << "nothing has failed yet";
        std::string reason;
        EXPECT_FALSE(store.Flush(reason));
        EXPECT_NE(reason.find("later"), std::string::npos) << reason;
        EXPECT_EQ(reason.find("first-secret"), std::string::npos) << "a secret in the reason";
        EXPECT_EQ(store.Get("SESID"), "first-secret") << "kept for this run";

        EXPECT_FALSE(store.Set("ATOCKEN", "second-secret")) << "the earlier failure is reported";
        EXPECT_FALSE(store.Set("ATOCKEN", "second-secret")) << "nothing has gone through since";
        EXPECT_EQ(store.Get("ATOCKEN"), "second-secret");

        fs::create_directory(folder / "later");
        EXPECT_TRUE(store.Flush(reason)) << reason;
        EXPECT_TRUE(store.Delete("NONE")) << "made up for";
    }
    FileSecretStore store(file);
    EXPECT_EQ(store.Get("SESID"), "first-secret");
    EXPECT_EQ(store.Get("ATOCKEN"), "second-secret");
    EXPECT_EQ(Mode(file), 0600u);
}

TEST(FileSecretStore, TightensAReadableFileAndSetsAsideADamagedOne) {
    test::TempFolder folder;
    fs::path file = folder / "secrets";
    {
        FileSecretStore store(file);
        store.Set("SESID", "abc");
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(FileSecretStore(file).Get("SESID"), "abc");
    EXPECT_EQ(Mode(file), 0600u);

    test::TempFolder::Write(file, "broken");
    ::chmod(file.c_str(), 0600);
    FileSecretStore store(file);
    EXPECT_FALSE(store.Get("SESID"));
    EXPECT_EQ(Mode(fs::path(file) += ".damaged"), 0600u);
}

TEST(KeyringSecretStore, WithoutASessionBusFallsBackToTheFile) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    test::TempFolder folder;
    std::string whyNot;
    auto store = KeyringSecretStore::OpenBest(folder.Path(), &whyNot);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Where(), "file");
    EXPECT_EQ(whyNot, "no session bus");
    EXPECT_TRUE(store->Set("SESID", "x"));
    std::string reason;
    ASSERT_TRUE(store->Flush(reason)) << reason;
    EXPECT_EQ(Mode(folder / "secrets"), 0600u);
    EXPECT_FALSE(KeyringLibraryLoaded()) << "nothing needed the keyring's library";
}

TEST(KeyringSecretStore, ABusWithoutAKeyringFallsBackToTheFile) {
    // A private session bus of this test's own, on which no keyring answers: the keyring's library is opened and
    // asked, and its refusal leads to the file.
    FILE* out = ::popen("dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>/dev/null", "r");
    ASSERT_TRUE(out);
    char address[512] = {}, pid[32] = {};
    const bool started = std::fgets(address, sizeof address, out) && std::fgets(pid, sizeof pid, out);
    ::pclose(out);
    if (!started) GTEST_SKIP() << "no dbus-daemon to start a session bus with";
    address[std::strcspn(address, "\n")] = '\0';
    struct StopDaemon {
        pid_t pid;
        ~StopDaemon() { ::kill(pid, SIGTERM); }
    } stop{static_cast<pid_t>(std::atoi(pid))};
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    test::TempFolder folder;
    std::string whyNot;
    EXPECT_FALSE(KeyringSecretStore::TryOpen(&whyNot));
    EXPECT_TRUE(KeyringLibraryLoaded());
    EXPECT_EQ(whyNot, "no keyring answered on the session bus");
    auto store = KeyringSecretStore::OpenBest(folder.Path());
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Where(), "file");
}

} // namespace
} // namespace hv
