/*
 * Counts fixed frames into scaled and unscaled time, and reads real and wall time through
 * replaceable functions.
 */
#include "engine/Clock.h"

namespace hv {

Clock::Clock() {
    auto start = std::chrono::steady_clock::now();
    mReal = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    mWall = [] { return std::chrono::system_clock::now(); };
}

void Clock::BeginFrame() {
    ++mFrame;
    mTime += kFrameSeconds * mScale;
    mUnscaledTime += kFrameSeconds;
}

// Both sources capture this clock, so it must stay at its address; 60 frames later the wall clock
// reads start plus one second.
void Clock::UseFrameTime(std::chrono::system_clock::time_point start) {
    mFollowsFrames = true;
    mReal = [this] { return mUnscaledTime; };
    mWall = [this, start] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(mUnscaledTime));
    };
}

} // namespace hv
