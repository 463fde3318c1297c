/*
 * Turns a number of seconds into a fixed end time and compares it with the current time at each
 * poll.
 */
#include "app/startup/TimeOut.h"
#include "engine/Engine.h"

namespace hv {

namespace {
std::chrono::system_clock::time_point Now() {
    // Falls back to the system clock, so a deadline also works before an engine exists.
    return Engine::Exists() ? Engine::Get().GetClock().WallNow() : std::chrono::system_clock::now();
}
} // namespace

TimeOut::TimeOut(float WaitTime)
    : mWaitTime(Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(WaitTime))) {}

bool TimeOut::mIsTimeExceeded() const { return Now() >= mWaitTime; }

} // namespace hv
