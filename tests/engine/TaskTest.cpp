// Tasks: first step inside Start, waits on the clock, start order, nesting, failures that end only their task.
#include "support/EngineFixture.h"
#include <string>
#include <vector>

namespace hv {
namespace {

// Runs coroutines on a component that notes their progress in its log, and checks in which frame
// each step comes. A task runs to its first wait inside Start and is resumed by later frames or
// once the scaled clock has moved far enough. Sixty frames make one second at normal speed.
class Runner : public Component {
public:
    std::vector<std::string> log;
    Task Steps(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back(name + std::to_string(i));
            co_await NextFrame();
        }
    }
    Task Timed() {
        log.push_back("t0");
        co_await Seconds(1.0);
        log.push_back("t1");
    }
    Task Fails() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Task Outer() {
        log.push_back("outer-start");
        co_await Steps("inner", 2);
        log.push_back("outer-end");
    }
    Task YieldsValue() {
        co_yield Value(7);
        log.push_back("after-value");
    }
};

using TaskTest = test::EngineTest;

TEST_F(TaskTest, FirstStepRunsInsideStartAndTasksResumeInStartOrder) {
    auto r = W().Create("R")->Add<Runner>();
    r->Start(r->Steps("a", 3));
    r->Start(r->Steps("b", 3));
    EXPECT_EQ(r->log, (std::vector<std::string>{"a0", "b0"}));
    Frames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
}

TEST_F(TaskTest, SecondsFollowScaledTime) {
    auto r = W().Create("R")->Add<Runner>();
    r->Start(r->Timed());
    // At 59 frames the second is not yet full; the sixtieth completes it.
    Frames(59);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r->log.back(), "t1");
    E().GetClock().SetTimeScale(0.5);
    // Cleared so that the size below counts only the second run: "t0" alone gives 1.
    r->log.clear();
    r->Start(r->Timed());
    Frames(60);
    EXPECT_EQ(r->log.size(), 1u); // half speed: not yet
    Frames(60);
    EXPECT_EQ(r->log.back(), "t1");
}

TEST_F(TaskTest, AFailureEndsOnlyItsTask) {
    allowErrors = true;
    auto r = W().Create("R")->Add<Runner>();
    auto bad = r->Start(r->Fails());
    auto good = r->Start(r->Steps("g", 3));
    // The failing task throws in the first frame, and the other one still needs the second to
    // reach "g2".
    Frames(3);
    EXPECT_TRUE(bad.IsDone());
    EXPECT_EQ(r->log.back(), "g2");
    EXPECT_EQ(log::ErrorCount(), 1);
}

TEST_F(TaskTest, AwaitingATaskWaitsForItsEnd) {
    auto r = W().Create("R")->Add<Runner>();
    r->Start(r->Outer());
    // Start itself gives "outer-start" and "inner0"; "inner1" follows a frame later, and the outer
    // task goes on only after the inner one ends.
    Frames(4);
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "inner0", "inner1", "outer-end"}));
}

TEST_F(TaskTest, StopByHandleAndByName) {
    auto r = W().Create("R")->Add<Runner>();
    auto h = r->Start(r->Steps("x", 10));
    // The name given to Start is what StopTasks looks for.
    r->Start(r->Steps("y", 10), "named");
    r->StopTask(h);
    r->StopTasks("named");
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"x0", "y0"}));
    EXPECT_EQ(E().GetScheduler().Count(), 0u);
}

TEST_F(TaskTest, HandSteppedTaskShowsYieldedValues) {
    auto r = W().Create("R")->Add<Runner>();
    Task t = r->YieldsValue();
    // Stepped by hand, without the scheduler: Resume returns true while the task stands at a yield
    // and false once it has ended.
    EXPECT_TRUE(t.Resume());
    ASSERT_TRUE(t.Current().value.Is<int>());
    EXPECT_EQ(*t.Current().value.Get<int>(), 7);
    EXPECT_FALSE(t.Resume());
    EXPECT_EQ(r->log.back(), "after-value");
}

} // namespace
} // namespace hv
