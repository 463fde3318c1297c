#pragma once
// One clock for the whole client. Logic runs at a fixed 60 frames a second: every frame advances scaled time by
// kFrameSeconds * TimeScale(), whatever the monitor does, since reels move by the frame. Real time and the wall
// clock come from sources that tests replace.
#include <chrono>
#include <cstdint>
#include <functional>

namespace hv {

class Clock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    using WallSource = std::function<std::chrono::system_clock::time_point()>;
    using RealSource = std::function<double()>; // seconds since start

    Clock();
    void BeginFrame(); // advances by one frame

    uint64_t Frame() const { return mFrame; }
    double Time() const { return mTime; }                 // scaled seconds since start
    double UnscaledTime() const { return mUnscaledTime; } // unscaled, by frames
    float Delta() const { return static_cast<float>(kFrameSeconds * mScale); }
    float UnscaledDelta() const { return static_cast<float>(kFrameSeconds); }
    float FixedDelta() const { return static_cast<float>(kFrameSeconds); }
    double TimeScale() const { return mScale; }
    void SetTimeScale(double s) { mScale = s < 0 ? 0 : s; }
    double RealSinceStart() const { return mReal(); }
    std::chrono::system_clock::time_point WallNow() const { return mWall(); }

    void SetWallSource(WallSource s) { mWall = std::move(s); }
    /// Tests: real time follows the frames, and the wall clock starts at `start` and follows them too.
    void UseFrameTime(std::chrono::system_clock::time_point start);
    /// Real time follows the frames: work spread over frames must then be shared out by amount, not by time, so
    /// that a scripted run takes the same frames each time.
    bool FollowsFrames() const { return mFollowsFrames; }

private:
    bool mFollowsFrames = false;
    uint64_t mFrame = 0;
    double mTime = 0, mUnscaledTime = 0, mScale = 1;
    WallSource mWall;
    RealSource mReal;
};

} // namespace hv
