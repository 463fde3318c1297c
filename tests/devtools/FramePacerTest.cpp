// The frame pacer: the game's clock, a frame at a time, never runs ahead of the wall clock, and a late frame is
// followed by only a short burst of quick ones.
#include "devtools/drive/FramePacer.h"
#include "engine/Clock.h"
#include <gtest/gtest.h>
#include <vector>

namespace hv {
namespace {

using C = FramePacer::Clock;
const C::duration kFrame = std::chrono::duration_cast<C::duration>(std::chrono::duration<double>(Clock::kFrameSeconds));

/// A wall clock that moves only when the pacer sleeps, or when the test moves it (a slow frame).
struct FakeWall {
    C::time_point now{};
    std::vector<C::time_point> sleeps;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](C::time_point until) {
                              sleeps.push_back(until);
                              now = until;
                          });
    }
};

TEST(FramePacerTest, QuickFramesWaitSoThatTheGameNeverRunsAheadOfTheWallClock) {
    FakeWall wall;
    const C::time_point start = wall.now;
    FramePacer pacer = wall.Pacer();
    for (int frame = 0; frame < 100; ++frame) {
        pacer.BeforeFrame();
        // The frame about to run starts at game time frame * kFrame: the wall clock is there already.
        EXPECT_GE(wall.now - start, frame * kFrame) << "frame " << frame;
    }
    EXPECT_EQ(wall.sleeps.size(), 99u); // all but the first waited
}

TEST(FramePacerTest, ALateFrameIsMadeUpByAShortBurstOnly) {
    FakeWall wall;
    FramePacer pacer = wall.Pacer();
    pacer.BeforeFrame();
    wall.now += std::chrono::seconds(2); // a screenshot, a control call: 120 frames' worth
    const C::time_point late = wall.now;
    int quick = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const size_t slept = wall.sleeps.size();
        pacer.BeforeFrame();
        if (wall.sleeps.size() == slept) ++quick;
    }
    EXPECT_LE(quick, FramePacer::kMaxBacklogFrames + 1);
    EXPECT_GE(wall.now - late, (20 - quick) * kFrame);
}

TEST(FramePacerTest, AfterAResetTheNextFrameGoesAtOnce) {
    FakeWall wall;
    FramePacer pacer = wall.Pacer();
    pacer.BeforeFrame();
    pacer.BeforeFrame();
    const size_t slept = wall.sleeps.size();
    pacer.Reset();
    pacer.BeforeFrame();
    EXPECT_EQ(wall.sleeps.size(), slept);
}

} // namespace
} // namespace hv
