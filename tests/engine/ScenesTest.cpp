// Scene loading: the held activation of an asynchronous load, and a load whose listener fails.
#include "engine/Scenes.h"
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
