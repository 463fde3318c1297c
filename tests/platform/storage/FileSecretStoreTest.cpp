#include "platform/storage/FileSecretStore.h"
#include "platform/storage/KeyringSecretStore.h"
#include "platform/storage/TempFolder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
        EXPECT_EQ(Mode(file), 0600u);
    }
    FileSecretStore store(file);
    EXPECT_EQ(store.Get("SESID"), "s3cr3t\nvalue");
    EXPECT_EQ(store.Get("ATOKEN"), ""); // an empty secret is not an absent one
    EXPECT_TRUE(store.Delete("SESID"));
    EXPECT_FALSE(FileSecretStore(file).Get("SESID"));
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
    auto store = KeyringSecretStore::OpenBest(folder.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Where(), "file");
    EXPECT_TRUE(store->Set("SESID", "x"));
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
    EXPECT_FALSE(KeyringSecretStore::TryOpen());
    EXPECT_TRUE(KeyringLibraryLoaded());
    auto store = KeyringSecretStore::OpenBest(folder.Path());
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Where(), "file");
}

} // namespace
} // namespace hv
