#pragma once
// A stand-in for the client's HTTP transport that plays each request in step with the frames, so that a scripted
// run plays out the same on every run and under any load. Each request is given a delay in frames drawn from a
// seed: the run still meets the moments while an answer is awaited, and meets them again when replayed. The
// request goes to the back end only at its frame, one at a time in the order the game started them, and Poll waits
// for each answer there (up to kWaitSeconds of wall time; then it hands the answer over whenever it comes), so that
// the back end meets the requests in the same order and at the same frames on every run, and what it pushes over
// the socket while answering one is in before the frame ends (see SteadySocket). With a SteadyClock, each Poll first
// brings the back end's clock level with the game's time, before the frame's requests reach it.
//
// It wraps the transport of a running client and must go before that client closes.
#include "devtools/drive/SteadyClock.h"
#include "engine/platform/Http.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace hv {

class SteadyHttp final : public IHttp {
public:
    static constexpr int kMaxDelayFrames = 30;
    static constexpr double kWaitSeconds = 30;

    SteadyHttp(IHttp& inner, uint32_t seed, std::shared_ptr<SteadyClock> clock = nullptr);

    HttpRequestId Start(HttpRequest request, Completion done) override;
    bool Abort(HttpRequestId id) override;
    void Poll() override;
    size_t Pending() const override { return mHeld.size(); }

private:
    struct Held {
        HttpRequestId id = 0;
        uint64_t dueFrame = 0;
        HttpRequest request;
        HttpRequestId sent = 0; // the inner transport's id, once sent
        bool aborted = false;
        Completion done;
        std::optional<HttpAnswer> answer;
    };
    /// Sends `held` to the back end and waits for its answer.
    void Send(const std::shared_ptr<Held>& held);

    IHttp& mInner;
    std::shared_ptr<SteadyClock> mClock;
    std::mt19937 mRandom;
    HttpRequestId mLastId = 0;
    std::vector<std::shared_ptr<Held>> mHeld; // in the order started
};

} // namespace hv
