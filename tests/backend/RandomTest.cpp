#include "backend/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace hv {
namespace {

TEST(BackendRandom, ASeedGivesTheSameDrawsEveryTime) {
    Random first(42), second(42), other(43);
    bool differs = false;
    for (int i = 0; i < 8; ++i) {
        uint64_t draw = first.Next();
        EXPECT_EQ(draw, second.Next());
        differs |= draw != other.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(BackendRandom, BelowStaysInRangeAndReachesEveryValue) {
    Random random(1);
    std::array<int, 6> faces{};
    for (int i = 0; i < 6000; ++i) {
        int64_t face = random.Below(6);
        ASSERT_GE(face, 0);
        ASSERT_LT(face, 6);
        ++faces[face];
    }
    for (int count : faces)
        EXPECT_GT(count, 800); // about 1000 each
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-3), 0);
}

} // namespace
} // namespace hv
