// Scene loading: the held activation of an asynchronous load, its preparation, and a load whose listener fails.
#include "engine/Scenes.h"
#include "engine/Assets.h"
#include "engine/Callback.h"
#include "support/EngineFixture.h"
#include <string>

namespace hv {
namespace {

// A scene made of engine parts only, so these tests need no feature code.
constexpr const char* kScene = "Gallery_Effects";

class ScenesTest : public test::EngineTest {};

TEST_F(ScenesTest, AHeldLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = E().GetScenes().LoadAsync(kScene);
    op->allowActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(E().GetScenes().Current(), kScene);
    op->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(E().GetScenes().Current(), kScene);
}

TEST_F(ScenesTest, PreparationRunsAPieceAFrameBeforeTheLoadHolds) {
    int pieces = 0;
    std::string given;
    E().GetScenes().SetPreparer([&](const AssetNode& scene) -> std::function<bool()> {
        given = scene.file;
        return [&] { return ++pieces < 3; };
    });
    auto op = E().GetScenes().LoadAsync(kScene);
    Frames(1);
    EXPECT_NE(given.find(kScene), std::string::npos);
    EXPECT_FLOAT_EQ(op->progress, 0.5f);
    Frames(2);
    EXPECT_EQ(pieces, 2);
    EXPECT_FALSE(op->isDone) << "the scene waits for its preparation";
    Frames(1);
    EXPECT_EQ(pieces, 3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(pieces, 3);

    // A step that throws ends the preparation; the scene still loads.
    allowErrors = true;
    E().GetScenes().SetPreparer([](const AssetNode&) -> std::function<bool()> {
        return []() -> bool { throw std::runtime_error("no pictures today"); };
    });
    auto again = E().GetScenes().LoadAsync(kScene);
    Frames(4);
    EXPECT_TRUE(again->isDone);
    EXPECT_FALSE(again->failed);
    E().GetScenes().SetPreparer(nullptr);
}

TEST_F(ScenesTest, AListenerThatThrowsAnythingFailsTheLoadNotTheFrame) {
    allowErrors = true;
    E().GetScenes().onLoaded.Add(Callback<const std::string&>::Function([](const std::string&) { throw 7; }));
    auto op = E().GetScenes().LoadAsync(kScene);
    EXPECT_NO_THROW(Frames(3));
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(log::ErrorCount(), 1);
}

} // namespace
} // namespace hv
