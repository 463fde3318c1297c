/*
 * Opens profiling scopes around sleeps and work of known length and compares what was tallied with
 * a clock read outside them. The tallies, the on switch and the choice of clock are shared by the
 * whole process, so each test resets on entry, switches the profiler off before reading the
 * results of a run, and resets again when done. A sleep promises a minimum and no maximum, so the
 * sleep lengths serve as lower bounds, while sums are held against the measured wall time.
 */
#include "engine/draw/FrameProfile.h"
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace hv::profile {
namespace {

// Adds up the phases alone. Time booked to named steps is read through Steps() and does not enter
// this sum.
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
    // Upload holds at least 20 ms of the wall time, so outer scopes that count just their own time
    // must share less than wall - 20. If DrawList also counted what ran inside it, it alone would
    // come close to wall.
    EXPECT_LT(t[static_cast<size_t>(Phase::DrawList)] + t[static_cast<size_t>(Phase::Vector)], wall - 20)
        << "the outer scopes do not count the inner one's time";
    // The tiny allowance is for rounding: the sum is built from several doubles, the wall time
    // from one subtraction.
    EXPECT_LE(Sum(), wall + 1e-6);
    Reset();
    EXPECT_EQ(Sum(), 0);
    EXPECT_STREQ(Name(Phase::DrawList), "draw_list");
}

struct Lobby {};

// Gives -1 for a step that has no entry, which tells it apart from one that ran for 0 ms.
double StepMs(const char* step, const std::string& task = {}) {
    for (const auto& s : Steps())
        if (std::string(s.step) == step && s.task == task) return s.ms;
    return -1;
}

TEST(FrameProfile, StepsCountTheTimeOutsideThePhasesByName) {
    using namespace std::chrono_literals;
    Reset();
    Enable(true);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 2; ++i) { // the same step twice is one entry
        Scope task(&typeid(Lobby), "task", "Rows");
        std::this_thread::sleep_for(5ms);
        Scope layout(Phase::Layout);
        std::this_thread::sleep_for(5ms);
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    {
        Scope draw(Phase::DrawList);
        Scope inside(&typeid(Lobby), "Draw"); // a phase's time, not a step's
        std::this_thread::sleep_for(2ms);
    }
    {
        Scope network("network");
        Scope frame(&typeid(Lobby), "OnFrame");
        std::this_thread::sleep_for(3ms);
    }
    Enable(false);
    // The three are "task" with "Rows", "network" and "OnFrame"; "Draw" ran inside a phase and
    // adds none. "network" is found at index 1 below although "OnFrame" closes before it, so
    // entries stand in the order they were opened.
    ASSERT_EQ(Steps().size(), 3u);
    EXPECT_EQ(Steps()[0].type, &typeid(Lobby));
    EXPECT_GE(StepMs("task", "Rows"), 10);
    EXPECT_GE(Totals()[static_cast<size_t>(Phase::Layout)], 10);
    EXPECT_LE(StepMs("task", "Rows") + Totals()[static_cast<size_t>(Phase::Layout)], wall + 1e-6)
        << "the layout inside is not the step's";
    EXPECT_GE(Totals()[static_cast<size_t>(Phase::DrawList)], 2);
    EXPECT_EQ(StepMs("Draw"), -1);
    EXPECT_GE(StepMs("OnFrame"), 3);
    EXPECT_LT(StepMs("network"), 3) << "the step inside is not the outer one's";
    // A scope opened with a name alone has no type to report.
    EXPECT_EQ(Steps()[1].type, nullptr);

    Enable(true);
    {
        Scope open("scene_loading");
        Reset(); // a measuring tool's, between frames: what was open then counts nothing
    }
    Enable(false);
    EXPECT_TRUE(Steps().empty());
    Reset();
}

TEST(FrameProfile, TheThreadClockCountsWorkAndNotWaiting) {
    using namespace std::chrono_literals;
    Reset();
    Enable(true);
    UseThreadClock(true);
    {
        Scope waiting(Phase::Upload);
        std::this_thread::sleep_for(20ms);
    }
    {
        // Worked until the thread has had 5 ms of the processor: on a loaded machine 5 ms of the clock may give it
        // less than the half millisecond expected below.
        Scope working(Phase::Layout);
        // Reads the processor time of this thread, so the empty loop below ends by its own
        // spinning and not by time passing elsewhere.
        const auto used = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
        };
        const auto until = used() + 5ms;
        while (used() < until) {
        }
    }
    // Switched back by hand: under the thread clock, tests that time sleeps would find next to
    // nothing.
    UseThreadClock(false);
    Enable(false);
    EXPECT_LT(Totals()[static_cast<size_t>(Phase::Upload)], 5) << "a sleep is not the thread's work";
    EXPECT_GT(Totals()[static_cast<size_t>(Phase::Layout)], 0.5);
    Reset();
}

TEST(FrameProfile, AStepNamedByTextThatGoesKeepsItsName) {
    // A page message's method names the step it runs in, and the message is gone before the frame ends.
    Reset();
    Enable(true);
    for (int i = 0; i < 2; ++i) {
        auto method = std::make_unique<std::string>("OnPageMessageFromTheGame");
        Scope step(&typeid(Lobby), method->c_str());
        // The text is freed while the scope is still open, so the name must have been copied by
        // then. The second round brings a new string, and the single entry expected below shows
        // that steps are matched by their text, not by its address.
        method.reset();
    }
    Enable(false);
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0].step, "OnPageMessageFromTheGame");
    Reset();
}

} // namespace
} // namespace hv::profile
