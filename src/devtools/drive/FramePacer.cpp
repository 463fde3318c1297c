/*
 * Keeps one due time and advances it by a fixed frame length on each call, so small oversleeps do
 * not add up.
 */
#include "devtools/drive/FramePacer.h"

#include "engine/Clock.h"
#include <thread>

namespace hv {

namespace {
const FramePacer::Clock::duration kFrame =
    std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(hv::Clock::kFrameSeconds));
} // namespace

FramePacer::FramePacer(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> sleepUntil)
    : mNow(std::move(now)), mSleepUntil(std::move(sleepUntil)) {
    if (!mNow) mNow = [] { return Clock::now(); };
    if (!mSleepUntil) mSleepUntil = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
}

void FramePacer::BeforeFrame() {
    const Clock::time_point now = mNow();
    // On the first call, or after Reset, the due time is now, so nothing waits.
    if (!mNext) mNext = now;
    if (now < *mNext) {
        mSleepUntil(*mNext);
    } else if (now - *mNext > kMaxBacklogFrames * kFrame) {
        // Eight frames late counts as five; the step below then leaves the next frame due four
        // frames ago.
        mNext = now - kMaxBacklogFrames * kFrame; // far behind: only a few frames hurry to catch up
    }
    *mNext += kFrame;
}

} // namespace hv
