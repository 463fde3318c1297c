#pragma once
// A stand-in for the client's HTTP transport that hands each answer over at a frame fixed in advance rather than
// whenever the back end's answer happens to come in, so that a scripted run plays out the same on every run and
// under any load. Each request's delay in frames is drawn from a seed: the run still meets the moments while an
// answer is awaited, and meets them again when replayed. When an answer is due and has not come in yet, Poll waits
// for it (up to kWaitSeconds of wall time; then it hands the answer over whenever it comes).
//
// It wraps the transport of a running client and must go before that client closes.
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

    SteadyHttp(IHttp& inner, uint32_t seed);

    HttpRequestId Start(HttpRequest request, Completion done) override;
    bool Abort(HttpRequestId id) override;
    void Poll() override;
    size_t Pending() const override { return mHeld.size(); }

private:
    struct Held {
        HttpRequestId id = 0;
        uint64_t dueFrame = 0;
        bool aborted = false;
        Completion done;
        std::optional<HttpAnswer> answer;
    };
    /// An answer is due and has not come in.
    bool Awaiting(uint64_t frame) const;

    IHttp& mInner;
    std::mt19937 mRandom;
    std::vector<std::shared_ptr<Held>> mHeld; // in the order started
};

} // namespace hv
