#include "backend/Store.h"
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hv {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BackendStore, SavedStateLoadsBackWithAccountsSectionsAndIds) {
    TempDir dir;
    {
        Store store(dir.Path());
        Account& first = store.Create();
        first.email = "ann@example.com";
        first.chips = 12345;
        first.data.SetText("bonus", "ready");
        store.Section("tournaments").SetText("round", "3");
        store.Create();
        store.Save();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "state.json.tmp"));
    Store store(dir.Path());
    store.Load();
    Account* ann = store.FindByEmail("ANN@example.com");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->chips, 12345);
    EXPECT_EQ(ann->data["bonus"].Text(), "ready");
    EXPECT_EQ(store.Section("tournaments")["round"].Text(), "3");
    EXPECT_EQ(store.Create().id, ann->id + 2); // ids are never handed out twice
}

TEST(BackendStore, AnUnreadableFileIsRefusedAndLeftAlone) {
    TempDir dir;
    std::filesystem::path file = dir.Path() / Store::kFileName;
    std::ofstream(file) << "{\"accounts\": [";
    Store store(dir.Path());
    EXPECT_THROW(store.Load(), StoreError);
    EXPECT_EQ(ReadFile(file), "{\"accounts\": [");
}

} // namespace
} // namespace hv
