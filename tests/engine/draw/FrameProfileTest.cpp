#include "engine/draw/FrameProfile.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace hv::profile {
namespace {

double Sum() {
    double sum = 0;
    for (double ms : Totals())
        sum += ms;
    return sum;
}

TEST(FrameProfile, NestedScopesCountTheirTimeOnceAndNothingIsCountedWhileOff) {
    using namespace std::chrono_literals;
    Reset();
    {
        Scope off(Phase::Layout);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(Sum(), 0);

    Enable(true);
    const auto started = std::chrono::steady_clock::now();
    {
        Scope draw(Phase::DrawList);
        {
            Scope picture(Phase::Vector);
            Scope upload(Phase::Upload); // innermost: the sleep is its alone
            std::this_thread::sleep_for(20ms);
        }
        Scope glyphs(Phase::Glyphs);
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Enable(false);
    const auto& t = Totals();
    EXPECT_GE(t[static_cast<size_t>(Phase::Upload)], 20);
    EXPECT_LT(t[static_cast<size_t>(Phase::DrawList)] + t[static_cast<size_t>(Phase::Vector)], wall - 20)
        << "the outer scopes do not count the inner one's time";
    EXPECT_LE(Sum(), wall + 1e-6);
    Reset();
    EXPECT_EQ(Sum(), 0);
    EXPECT_STREQ(Name(Phase::DrawList), "draw_list");
}

} // namespace
} // namespace hv::profile
