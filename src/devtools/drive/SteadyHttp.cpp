/*
 * Start only queues a request with its drawn frame; Poll does the rest. It polls the inner
 * transport, moves the clock, sends what is due, then takes finished entries out and runs their
 * completions. An entry stays in mHeld, and counts as pending, from Start until that hand-over.
 */
#include "devtools/drive/SteadyHttp.h"

#include "engine/Engine.h"
#include <chrono>
#include <thread>

namespace hv {

namespace {
uint64_t CurrentFrame() { return Engine::Get().GetClock().Frame(); }
} // namespace

SteadyHttp::SteadyHttp(IHttp& inner, uint32_t seed, std::shared_ptr<SteadyClock> clock)
    : mInner(inner), mClock(std::move(clock)), mRandom(seed) {}

HttpRequestId SteadyHttp::Start(HttpRequest request, Completion done) {
    auto held = std::make_shared<Held>();
    held->id = ++mLastId;
    // The delay is at least one frame: a request started at frame 100 is due from 101 to 130.
    held->dueFrame = CurrentFrame() + std::uniform_int_distribution<uint64_t>(1, kMaxDelayFrames)(mRandom);
    held->request = std::move(request);
    held->done = std::move(done);
    mHeld.push_back(held);
    return held->id;
}

bool SteadyHttp::Abort(HttpRequestId id) {
    for (auto& held : mHeld)
        if (held->id == id && !held->aborted) {
            held->aborted = true;
            // Once sent, the inner transport decides whether the abort takes, and the entry waits
            // for its completion to fill in the answer.
            if (held->sent) return mInner.Abort(held->sent);
            // Never sent: it ends at the next Poll, as an aborted transfer would.
            held->answer = HttpAnswer{.error = HttpError::Aborted, .errorText = "aborted"};
            return true;
        }
    return false;
}

void SteadyHttp::Send(const std::shared_ptr<Held>& held) {
    // Weak, so that the inner transport does not keep the entry alive; an answer that comes after
    // the entry is gone is ignored.
    std::weak_ptr<Held> weak = held;
    held->sent = mInner.Start(std::move(held->request), [weak](const HttpAnswer& answer) {
        if (auto h = weak.lock()) h->answer = answer;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    mInner.Poll();
    while (!held->answer && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mInner.Poll();
    }
}

void SteadyHttp::Poll() {
    mInner.Poll();
    const uint64_t frame = CurrentFrame();
    // The clock's move goes straight to the inner transport, so it gets no drawn delay and is not
    // counted in Pending.
    if (mClock) mClock->Follow(mInner, frame);
    for (size_t i = 0; i < mHeld.size(); ++i) // by index: a request is only sent here, never started
        if (auto held = mHeld[i]; !held->sent && !held->aborted && held->dueFrame <= frame) Send(held);
    // Completions may start requests of their own: take out the due ones first, then call them in order.
    std::vector<std::shared_ptr<Held>> due;
    std::erase_if(mHeld, [&](const std::shared_ptr<Held>& held) {
        // An aborted entry need not reach its frame: due at 120 and aborted unsent at 105, it ends
        // at the next Poll. One without an answer stays for a later Poll.
        if (!held->answer || (held->dueFrame > frame && !held->aborted)) return false;
        due.push_back(held);
        return true;
    });
    for (auto& held : due)
        held->done(held->answer.value_or(HttpAnswer{}));
}

} // namespace hv
