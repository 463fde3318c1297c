// The back end's clock follows the run's time: moved at each whole second, across the client's starts, before the
// frame's requests reach the back end, and left alone once the back end refuses.
#include "devtools/drive/SteadyClock.h"
#include "base/Json.h"
#include "devtools/drive/SteadyHttp.h"
#include "support/EngineFixture.h"
#include <map>
#include <string>
#include <vector>

namespace hv {
namespace {

/// Answers every request at the next Poll with `status`, and notes what reached it, in order.
class ClockHttp final : public IHttp {
public:
    HttpRequestId Start(HttpRequest request, Completion done) override {
        reached.push_back(request.url == kClockUrl ? "clock " + Json::Parse(request.body)["ms"].Text() : request.url);
        methods.push_back(request.method);
        mOpen[++mLast] = std::move(done);
        return mLast;
    }
    bool Abort(HttpRequestId) override { return false; }
    void Poll() override {
        auto open = std::move(mOpen);
        mOpen.clear();
        for (auto& [id, done] : open)
            done(HttpAnswer{.status = status, .body = status == 200 ? "{}" : "refused"});
    }
    size_t Pending() const override { return mOpen.size(); }

    static constexpr const char* kClockUrl = "http://server/control/clock";
    int status = 200;
    std::vector<std::string> reached, methods;

private:
    HttpRequestId mLast = 0;
    std::map<HttpRequestId, Completion> mOpen;
};

TEST(SteadyClock, MovesTheBackEndsClockToEachWholeSecondOfTheRunsTimeAcrossStarts) {
    ClockHttp http;
    SteadyClock clock("http://server");
    clock.Started();
    clock.Follow(http, 59);
    EXPECT_TRUE(http.reached.empty()) << "not a whole second yet";
    clock.Follow(http, 60);
    EXPECT_EQ(http.reached, std::vector<std::string>{"clock 1000"});
    EXPECT_EQ(http.methods, std::vector<std::string>{"POST"});
    EXPECT_EQ(http.Pending(), 0u) << "the answer is waited for";
    clock.Follow(http, 119);
    clock.Follow(http, 185);
    EXPECT_EQ(http.reached, (std::vector<std::string>{"clock 1000", "clock 3000"})) << "to the last whole second";

    // A new client counts its frames from the start again: the run's time goes on from the last one's.
    clock.Started();
    EXPECT_EQ(clock.RunMs(0), 3083);
    clock.Follow(http, 10);
    EXPECT_EQ(http.reached.size(), 2u);
    clock.Follow(http, 55);
    EXPECT_EQ(http.reached.back(), "clock 4000");
    EXPECT_TRUE(clock.Following());
}

TEST(SteadyClock, ABackEndThatRefusesAMoveIsNotAskedAgain) {
    ClockHttp http;
    http.status = 400;
    SteadyClock clock("http://server");
    clock.Started();
    clock.Follow(http, 60);
    EXPECT_FALSE(clock.Following());
    clock.Follow(http, 600);
    EXPECT_EQ(http.reached.size(), 1u);
}

class SteadyClockHttpTest : public test::EngineTest {};

TEST_F(SteadyClockHttpTest, TheClockMovesBeforeTheFramesRequestsReachTheBackEnd) {
    ClockHttp inner;
    auto clock = std::make_shared<SteadyClock>("http://server");
    clock->Started();
    SteadyHttp http(inner, 7, clock);
    ASSERT_LT(E().GetClock().Frame(), 59u);
    while (E().GetClock().Frame() < 59) {
        http.Poll();
        Frames(1);
    }
    // Due at the first second or after it: the clock is there before the request is.
    HttpRequest request;
    request.url = "game";
    bool answered = false;
    http.Start(std::move(request), [&](const HttpAnswer&) { answered = true; });
    for (int i = 0; i <= SteadyHttp::kMaxDelayFrames && !answered; ++i) {
        http.Poll();
        Frames(1);
    }
    ASSERT_TRUE(answered);
    ASSERT_GE(inner.reached.size(), 2u);
    EXPECT_EQ(inner.reached[0], "clock 1000");
    EXPECT_EQ(inner.reached[1], "game");
}

} // namespace
} // namespace hv
