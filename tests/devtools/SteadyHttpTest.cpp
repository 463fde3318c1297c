// The steady transport: a request reaches the back end at its drawn frame and its answer reaches the game in that
// frame whether the network was quick or slow, the same seed draws the same frames, and an abort is not held back.
#include "devtools/drive/SteadyHttp.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"
#include <map>
#include <thread>

namespace hv {
namespace {

/// Answers only when the test says so, at its next Poll; or at once from another thread, as a slow network would.
class HandHttp final : public IHttp {
public:
    HttpRequestId Start(HttpRequest request, Completion done) override {
        sentAt[request.url] = Engine::Get().GetClock().Frame();
        mOpen[++mLast] = {std::move(request), std::move(done)};
        return mLast;
    }
    bool Abort(HttpRequestId id) override {
        if (!mOpen.contains(id)) return false;
        mReady.push_back({id, HttpAnswer{.error = HttpError::Aborted}});
        return true;
    }
    void Poll() override {
        ++polls;
        if (answerAfterPolls && polls >= answerAfterPolls)
            for (auto& [id, open] : mOpen)
                mReady.push_back({id, HttpAnswer{.status = 200, .body = open.first.url}});
        for (auto& [id, answer] : mReady)
            if (auto open = mOpen.extract(id)) open.mapped().second(answer);
        mReady.clear();
    }
    size_t Pending() const override { return mOpen.size(); }
    void Answer(HttpRequestId id) { mReady.push_back({id, HttpAnswer{.status = 200, .body = mOpen.at(id).first.url}}); }

    std::map<std::string, uint64_t> sentAt; // the frame at which each request reached this transport
    int polls = 0;
    int answerAfterPolls = 0; // answers everything once polled this often (a late network)

private:
    HttpRequestId mLast = 0;
    std::map<HttpRequestId, std::pair<HttpRequest, Completion>> mOpen;
    std::vector<std::pair<HttpRequestId, HttpAnswer>> mReady;
};

class SteadyHttpTest : public test::EngineTest {
protected:
    /// Starts a request for `url` and notes the frame at which its answer reached the game.
    HttpRequestId Send(SteadyHttp& http, const std::string& url) {
        HttpRequest request;
        request.url = url;
        return http.Start(std::move(request), [this, url](const HttpAnswer& answer) {
            arrived[url] = {E().GetClock().Frame(), answer.error};
        });
    }
    /// Frames, each polling the transport first as the client does.
    void Run(SteadyHttp& http, int frames) {
        for (int i = 0; i < frames; ++i) {
            http.Poll();
            Frames(1);
        }
    }

    HandHttp inner;
    std::map<std::string, std::pair<uint64_t, HttpError>> arrived;
};

TEST_F(SteadyHttpTest, ARequestMeetsTheBackEndAtItsFrameAndItsAnswerComesBackThereHoweverSlowTheNetwork) {
    uint64_t quick = 0;
    {
        inner.answerAfterPolls = 1; // answers as soon as it is polled
        SteadyHttp http(inner, 7);
        const uint64_t start = E().GetClock().Frame();
        Send(http, "a");
        Run(http, SteadyHttp::kMaxDelayFrames + 2);
        ASSERT_TRUE(arrived.contains("a"));
        quick = arrived["a"].first - start;
        EXPECT_GE(quick, 1u) << "not sent in the frame it was started";
        EXPECT_EQ(inner.sentAt["a"], arrived["a"].first) << "sent at its frame and answered in it";
        EXPECT_EQ(http.Pending(), 0u);
    }
    arrived.clear();
    HandHttp late;
    late.answerAfterPolls = 1000; // still out when due: Poll waits for it
    SteadyHttp http(late, 7);
    const uint64_t start = E().GetClock().Frame();
    Send(http, "a");
    Run(http, SteadyHttp::kMaxDelayFrames + 2);
    ASSERT_TRUE(arrived.contains("a"));
    EXPECT_EQ(arrived["a"].first - start, quick) << "the same seed draws the same delay";
    EXPECT_EQ(late.sentAt["a"], arrived["a"].first);
    EXPECT_GE(late.polls, 1000);
}

TEST_F(SteadyHttpTest, AnAbortIsHandedOverAtOnceAndACompletionMayStartAnotherRequest) {
    inner.answerAfterPolls = 1;
    SteadyHttp http(inner, 3);
    HttpRequest first;
    first.url = "first";
    http.Start(std::move(first), [&](const HttpAnswer&) { Send(http, "next"); });
    const HttpRequestId aborted = Send(http, "aborted");
    ASSERT_TRUE(http.Abort(aborted));
    EXPECT_FALSE(http.Abort(aborted)) << "aborted once";
    EXPECT_FALSE(http.Abort(99));
    Run(http, 1);
    ASSERT_TRUE(arrived.contains("aborted"));
    EXPECT_EQ(arrived["aborted"].second, HttpError::Aborted);
    EXPECT_FALSE(inner.sentAt.contains("aborted")) << "an abort before its frame never reaches the back end";
    Run(http, SteadyHttp::kMaxDelayFrames + 1);
    ASSERT_TRUE(inner.sentAt.contains("first"));
    Run(http, SteadyHttp::kMaxDelayFrames + 1);
    EXPECT_TRUE(arrived.contains("next")) << "the request started from a completion has its own frame";
    EXPECT_EQ(http.Pending(), 0u);
}

} // namespace
} // namespace hv
