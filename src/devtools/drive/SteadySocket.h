#pragma once
// A stand-in for the real-time socket that hands each event over at a frame drawn from a seed rather than whenever
// the back end's frame happens to come in, so that a scripted run plays out the same on every run and under any
// load (SteadyHttp does the same for HTTP answers).
//
// At each Poll it first brings the real socket level with the back end: a connection being made is waited for, and
// on an open one it sends a ping of its own and waits for its pong (up to kWaitSeconds of wall time), which the back
// end answers after everything it had written to this connection before. What came in by then is all the back end
// sent in answer to the messages and the HTTP requests of earlier frames; each of it is held for a drawn number of
// frames, in the order it came. The stand-in's pongs never reach the game.
//
// The back end answers a ping on any connection, before "connect" too; the pings' ids start with kPingPrefix, which
// the game's own pings (plain numbers) never do.
#include "engine/platform/Socket.h"
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace hv {

class SteadySocket final : public ISocket {
public:
    static constexpr int kMaxDelayFrames = 10;
    static constexpr double kWaitSeconds = 30;
    static constexpr const char* kPingPrefix = "steady-";

    SteadySocket(std::unique_ptr<ISocket> inner, uint32_t seed);

    void Connect(const std::string& host, int port) override;
    bool Send(std::string_view text) override;
    void Close() override;
    void Poll(std::vector<SocketEvent>& out) override;
    /// As the game has been told: open once Connected was handed over, until the final event was.
    bool IsActive() const override { return mActive; }
    bool IsOpen() const override { return mOpen; }

private:
    struct Held {
        uint64_t dueFrame = 0;
        SocketEvent event;
    };
    /// Waits for the real socket to catch up with the back end and holds what came in.
    void Level();
    /// True when `event` is the pong of the stand-in's ping `id`.
    static bool IsOwnPong(const SocketEvent& event, const std::string& id);
    void Hold(SocketEvent event, uint64_t frame);

    std::unique_ptr<ISocket> mInner;
    std::mt19937 mRandom;
    std::deque<Held> mHeld;
    uint64_t mLastDue = 0;
    int mPings = 0;
    bool mActive = false, mOpen = false;
};

} // namespace hv
