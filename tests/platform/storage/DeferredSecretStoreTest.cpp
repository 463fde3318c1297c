/*
 * Checks that a store built by Deferred opens its backing file store lazily and once, and reports
 * on it at first use. Both callbacks write into one Watch: the opener notes its thread and hands
 * back the store with a note, the report notes its own thread, the store's place and that note.
 * The tests then compare the Watch with the calls they made.
 */
#include "platform/storage/DeferredSecretStore.h"
#include "platform/storage/FileSecretStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>
#include <thread>

namespace hv {
namespace {

/// Counts what the deferred store asks of its opener and its report, and on which threads.
struct Watch {
    int opened = 0, reported = 0;
    std::thread::id openedOn, reportedOn;
    std::string reportedWhere, reportedNote;
};

// Watch is held by reference, so it must be declared before the store and outlive it. The path is
// copied, because the opener may run long after the caller's temporary is gone.
DeferredSecretStore Deferred(Watch& watch, const std::filesystem::path& file) {
    return DeferredSecretStore(
        [&watch, file](std::string& note) {
            ++watch.opened;
            watch.openedOn = std::this_thread::get_id();
            note = "no keyring here";
            return std::make_unique<FileSecretStore>(file);
        },
        [&watch](const ISecretStore& store, const std::string& note) {
            ++watch.reported;
            watch.reportedOn = std::this_thread::get_id();
            watch.reportedWhere = store.Where();
            watch.reportedNote = note;
        });
}

TEST(DeferredSecretStore, OpensAtItsFirstUseOnceAndAStoreNeverUsedIsNeverOpened) {
    test::TempFolder folder;
    Watch watch;
    {
        DeferredSecretStore unused = Deferred(watch, folder / "unused");
        std::string reason;
        // Neither Flush nor Where counts as a use: both answer without running the opener.
        EXPECT_TRUE(unused.Flush(reason));
        EXPECT_EQ(unused.Where(), "store not opened yet");
    }
    EXPECT_EQ(watch.opened, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "unused"));

    DeferredSecretStore store = Deferred(watch, folder / "secrets");
    // A Get that finds nothing still opens the store; the calls after it reuse that one.
    EXPECT_FALSE(store.Get("SESID"));
    EXPECT_TRUE(store.Set("SESID", "token"));
    EXPECT_EQ(store.Get("SESID"), "token");
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(watch.reported, 1);
    EXPECT_EQ(watch.reportedWhere, "file");
    EXPECT_EQ(watch.reportedNote, "no keyring here");
    EXPECT_EQ(store.Where(), "file");
}

TEST(DeferredSecretStore, OpenedAheadOnAThreadItIsReportedWhereItIsFirstUsed) {
    test::TempFolder folder;
    {
        // Written and closed beforehand, so "kept" can only come from the file.
        FileSecretStore earlier(folder / "secrets");
        ASSERT_TRUE(earlier.Set("SESID", "kept"));
        std::string reason;
        ASSERT_TRUE(earlier.Flush(reason)) << reason;
    }
    Watch watch;
    DeferredSecretStore store = Deferred(watch, folder / "secrets");
    store.OpenAhead();
    store.OpenAhead(); // once
    EXPECT_EQ(store.Get("SESID"), "kept");
    // Get has returned the stored value, so the opening on the other thread is over and its
    // records can be read.
    EXPECT_EQ(watch.opened, 1);
    EXPECT_NE(watch.openedOn, std::this_thread::get_id());
    EXPECT_EQ(watch.reported, 1);
    EXPECT_EQ(watch.reportedOn, std::this_thread::get_id());
    store.OpenAhead(); // already open: nothing more
    EXPECT_EQ(watch.opened, 1);
}

} // namespace
} // namespace hv
