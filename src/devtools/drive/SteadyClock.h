#pragma once
// Keeps the clock of a back end started with --held-clock level with the game's time in a scripted run, so that
// what the back end does by its own clock (a tournament's end, its pause, its ranking pushes) comes at the same
// frames on every run, as the answers do (see SteadyHttp).
//
// The game's time is its frames: those of the running client, after those of the clients of the run that came
// before it (each start counts its frames from the start again). At each Follow, when the time has reached another
// whole kStepSeconds, the back end's clock is moved there and the answer is waited for (up to kWaitSeconds of wall
// time): what the move set off is then pushed before the frame goes on, and SteadySocket takes it in that frame.
// A back end that refuses the move (its clock is the machine's) is not asked again.
//
// One instance serves the whole run; it goes through the transport of whichever client is running.
#include "engine/platform/Http.h"
#include <cstdint>
#include <string>

namespace hv {

class SteadyClock {
public:
    static constexpr double kStepSeconds = 1;
    static constexpr double kWaitSeconds = 30;
    static constexpr const char* kRoute = "/control/clock";

    /// `server`: the back end's address, "http://HOST:PORT".
    explicit SteadyClock(std::string server);

    /// A client has started: its frames count from the start again; the run's time goes on from the last frame
    /// the previous client reached.
    void Started();
    /// The run's time at `frame` of the running client, in milliseconds.
    int64_t RunMs(uint64_t frame) const;
    /// Moves the back end's clock to the last whole step of the run's time at `frame`, when it has not been there.
    void Follow(IHttp& http, uint64_t frame);
    /// Whether the back end has taken the moves so far (false once it refused one).
    bool Following() const { return mFollowing; }

private:
    std::string mServer;
    uint64_t mFramesBefore = 0; // of the clients that came before the running one
    uint64_t mLastFrame = 0;    // of the running client, at its last Follow
    int64_t mSentMs = 0;        // where the back end's clock was last moved
    bool mFollowing = true;
};

} // namespace hv
