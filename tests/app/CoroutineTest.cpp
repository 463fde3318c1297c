// Result-bearing tasks: a result after a wait, a captured failure, items of other kinds, stopping, and state
// reports; putting a callback first in an event list.
#include "AppFixture.h"
#include "app/core/ComponentExt.h"

namespace hv {
namespace {

class Worker : public Component {
public:
    int steps = 0;
    bool resumedAfterStop = false;
    std::shared_ptr<Coroutine<bool>> awaited;
    double resumedAt = -1;

    Task SlowTrue() {
        co_await Seconds(1);
        co_yield Value(true);
        ++steps; // never reached: the result ends the work
    }
    Task FailsSecond() {
        co_await NextFrame();
        throw std::runtime_error("reel jammed");
    }
    Task NumberThenTrue() {
        co_yield Value(7);
        ++steps;
        co_yield Value(true);
    }
    Task WaitsLong() {
        co_await Seconds(10);
        resumedAfterStop = true;
    }
    Task States() {
        co_yield Value(std::string("queued"));
        co_yield Value(std::string("sent"));
        co_yield Value(std::string("answered"));
        co_yield Value(42);
    }
    Task Caller() {
        awaited = ComponentExt::StartCoroutine<bool>(this, SlowTrue());
        co_await awaited->mCoroutine;
        resumedAt = Engine::Get().GetClock().Time();
    }
};

class CoroutineTest : public test::AppTest {
protected:
    Ref<Worker> worker;
    void SetUp() override {
        AppTest::SetUp();
        worker = W().Create("worker")->Add<Worker>();
    }
};

TEST_F(CoroutineTest, ACallerWaitsForTheResult) {
    worker->Start(worker->Caller());
    Frames(59);
    EXPECT_FALSE(worker->awaited->IsDone());
    Frames(3);
    ASSERT_TRUE(worker->awaited->IsDone());
    EXPECT_TRUE(worker->awaited->Value());
    EXPECT_NEAR(worker->resumedAt, 1.0, 0.05);
    EXPECT_EQ(worker->steps, 0);
}

TEST_F(CoroutineTest, AFailureIsCapturedAndRaisedByValue) {
    auto job = ComponentExt::StartCoroutine<bool>(worker.Get(), worker->FailsSecond());
    Frames(2);
    ASSERT_TRUE(job->IsDone());
    ASSERT_TRUE(job->Exception());
    EXPECT_THROW(job->Value(), std::runtime_error);
    EXPECT_EQ(log::ErrorCount(), 0); // it never reached the engine
}

TEST_F(CoroutineTest, AnItemOfAnotherKindWaitsAFrame) {
    auto job = ComponentExt::StartCoroutine<bool>(worker.Get(), worker->NumberThenTrue());
    EXPECT_FALSE(job->IsDone());
    Frames(1);
    EXPECT_TRUE(job->IsDone());
    EXPECT_TRUE(job->Value());
    EXPECT_EQ(worker->steps, 1);
}

TEST_F(CoroutineTest, StoppingEndsWithTheDefaultAndNeverResumesTheWork) {
    auto job = ComponentExt::StartCoroutine_Stop<bool>(worker.Get(), worker->WaitsLong());
    Frames(2);
    job->StopProcess();
    Frames(700);
    EXPECT_TRUE(job->IsDone());
    EXPECT_FALSE(job->Value());
    EXPECT_FALSE(worker->resumedAfterStop);
}

TEST_F(CoroutineTest, StatesAreReportedAFrameApartThenTheResult) {
    auto job = ComponentExt::StartCoroutine_State<int, std::string>(worker.Get(), worker->States());
    std::vector<std::string> seen{job->CurrentState()};
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(job->CurrentState());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"queued", "sent", "answered", "answered"}));
    EXPECT_TRUE(job->IsDone());
    EXPECT_EQ(job->Value(), 42);

    auto progress = ComponentExt::StartCoroutine_State<std::string>(worker.Get(), worker->States());
    Frames(5);
    EXPECT_TRUE(progress->IsDone()); // ran out: the one-parameter form has no result
    EXPECT_EQ(progress->CurrentState(), "answered");
}

TEST_F(CoroutineTest, TheWrapperEndsWithItsComponent) {
    auto job = ComponentExt::StartCoroutine<bool>(worker.Get(), worker->SlowTrue());
    Destroy(worker->Owner());
    Frames(80);
    EXPECT_FALSE(job->IsDone());
    EXPECT_TRUE(job->mCoroutine.IsDone());
}

TEST_F(CoroutineTest, AttachToPutsACallbackFirstOnce) {
    std::vector<int> order;
    Event<> clicks;
    int key1 = 0, key2 = 0;
    auto first = Callback<>::Function([&] { order.push_back(1); }, &key1);
    clicks.Add(Callback<>::Function([&] { order.push_back(2); }, &key2));
    clicks.Add(first);
    clicks.Add(first);
    ComponentExt::AttachTo(first, &clicks);
    clicks.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    CaptureLog();
    ComponentExt::AttachTo(first, static_cast<Event<>*>(nullptr));
    EXPECT_TRUE(Logged("Attempting to add a callback to a list that's null"));
}

} // namespace
} // namespace hv
