#include "backend/ServerClock.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using std::chrono::milliseconds;

TEST(ServerClock, AHeldClockStandsStillAndOnlyGoesForwardTellingItsListenersOfEachMove) {
    ServerClock clock(true);
    int moves = 0;
    clock.OnMove([&] { ++moves; });
    const auto start = clock.Now();
    const int64_t startEpoch = clock.EpochMs();
    EXPECT_EQ(clock.Now(), start) << "time passes only by moves";

    std::string error;
    ASSERT_TRUE(clock.MoveTo(milliseconds(1500), error)) << error;
    EXPECT_EQ(clock.Now() - start, milliseconds(1500));
    EXPECT_EQ(clock.EpochMs() - startEpoch, 1500);
    EXPECT_EQ(moves, 1);

    EXPECT_TRUE(clock.MoveTo(milliseconds(1500), error)) << "the same time again is allowed";
    EXPECT_EQ(moves, 1) << "but is no move";
    EXPECT_FALSE(clock.MoveTo(milliseconds(1000), error));
    EXPECT_NE(error.find("back"), std::string::npos) << error;
    EXPECT_EQ(clock.Moved(), milliseconds(1500));
    EXPECT_EQ(moves, 1);
}

TEST(ServerClock, TheMachinesClockCannotBeMoved) {
    ServerClock clock;
    int moves = 0;
    clock.OnMove([&] { ++moves; });
    std::string error;
    EXPECT_FALSE(clock.MoveTo(milliseconds(1000), error));
    EXPECT_NE(error.find("--held-clock"), std::string::npos) << error;
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(clock.Moved(), milliseconds(0));
}

} // namespace
} // namespace hv
