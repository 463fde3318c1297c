#pragma once
// The back end's time, for the services that keep it (the tournaments' rhythm, the hourly bonus).
//
// Normally it is the machine's clock. A held clock (--held-clock) stands still from the start until it is moved
// forward, by the control route /control/clock: a scripted client whose time follows its frames moves it with its
// own time, so that the tournaments end, pause and push their rankings at the same moments of the client's time on
// every run, however fast the frames go. Whoever keeps time by it listens for its moves (OnMove) instead of arming
// timers of the machine's clock; a clock that is not held never moves that way.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv {

class ServerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit ServerClock(bool held = false);

    bool Held() const { return mHeld; }
    TimePoint Now() const;
    /// Milliseconds since 1970: the machine's, or those of the start moved on as far as the clock was moved.
    int64_t EpochMs() const;
    /// How far a held clock has been moved since the start.
    std::chrono::milliseconds Moved() const { return mMoved; }
    /// Moves a held clock to `sinceStart` after the start and then tells the listeners, in the order they came.
    /// False with `error` set when the clock is not held or the time would go back; the same time again is no move.
    bool MoveTo(std::chrono::milliseconds sinceStart, std::string& error);
    /// Moves the calendar on by whole days, on either kind of clock: every later EpochMs is that much later, while
    /// Now() (the tournaments' rhythm) keeps its pace. Days are counted from 1970 in UTC.
    void SkipDays(int days) { mSkippedMs += int64_t{days} * kDayMs; }
    /// Today's number: whole days since 1970 by EpochMs.
    int64_t Day() const { return EpochMs() / kDayMs; }
    static constexpr int64_t kDayMs = int64_t{24} * 60 * 60 * 1000;
    /// Called after each move of a held clock.
    void OnMove(std::function<void()> listener) { mListeners.push_back(std::move(listener)); }

private:
    bool mHeld;
    TimePoint mStart;
    int64_t mStartEpochMs;
    std::chrono::milliseconds mMoved{0};
    int64_t mSkippedMs = 0;
    std::vector<std::function<void()>> mListeners;
};

} // namespace hv
