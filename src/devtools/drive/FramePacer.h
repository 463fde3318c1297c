#pragma once
// Lets a scripted run's frames go no faster than a player's screen shows them.
//
// In a scripted run the game's clock follows its frames, so that waits and animations take the same frames on
// every run. Its peers do not: the back end, the real-time server and the browser answer in wall-clock time. Left
// to run as fast as it can, an optimised client passes many game seconds in one wall second, and a time-out the
// client counts in game time (a request's 40 s, the real-time connection's) ends long before a peer that is merely
// busy (hashing a password, starting a browser) has answered: a failure that a player's client, at 60 frames a
// second, never meets. So every frame takes at least its own length of wall time, and the game's clock never runs
// ahead of the wall clock. A frame that comes late (after a screenshot, a control call, a slow machine) is not made
// up for by a burst of quick ones beyond kMaxBacklogFrames: the rest of the backlog is dropped, as the game's own
// loop drops it.
#include <chrono>
#include <functional>
#include <optional>

namespace hv {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxBacklogFrames = 5;

    /// `now` and `sleepUntil` stand in for the steady clock and the thread's sleep in tests.
    explicit FramePacer(std::function<Clock::time_point()> now = nullptr,
                        std::function<void(Clock::time_point)> sleepUntil = nullptr);

    /// Waits, if need be, until the next frame may start.
    void BeforeFrame();
    /// Starts afresh: the next frame goes at once (a new client, whose clock starts again).
    void Reset() { mNext.reset(); }

private:
    std::function<Clock::time_point()> mNow;
    std::function<void(Clock::time_point)> mSleepUntil;
    std::optional<Clock::time_point> mNext; // when the next frame may start
};

} // namespace hv
