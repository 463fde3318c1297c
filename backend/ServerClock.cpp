/*
 * Both readings are computed on demand: a held clock adds the distance moved to the steady and
 * calendar times taken at construction, while a free clock asks the machine on each call.
 */
#include "backend/ServerClock.h"

namespace hv {

namespace {
int64_t MachineEpochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

ServerClock::ServerClock(bool held)
    : mHeld(held), mStart(std::chrono::steady_clock::now()), mStartEpochMs(MachineEpochMs()) {}

ServerClock::TimePoint ServerClock::Now() const { return mHeld ? mStart + mMoved : std::chrono::steady_clock::now(); }

int64_t ServerClock::EpochMs() const {
    return (mHeld ? mStartEpochMs + mMoved.count() : MachineEpochMs()) + mSkippedMs;
}

bool ServerClock::MoveTo(std::chrono::milliseconds sinceStart, std::string& error) {
    if (!mHeld) {
        error = "the clock is the machine's: start the back end with --held-clock to move it";
        return false;
    }
    if (sinceStart < mMoved) {
        error = "the clock is at " + std::to_string(mMoved.count()) + " ms and does not go back";
        return false;
    }
    if (sinceStart == mMoved) return true;
    // Stored before the listeners run, so they already read the new time: moved from 2000 to 5000
    // ms, Now() gives them mStart plus 5000 ms.
    mMoved = sinceStart;
    for (auto& listener : mListeners)
        listener();
    return true;
}

} // namespace hv
