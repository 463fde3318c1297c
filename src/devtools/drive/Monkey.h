#pragma once
// A seeded monkey: random taps on what a player could tap, drags, random taps anywhere, typing and the back key,
// on the real client, for a number of steps. The same seed plays the same run, so a failing seed replays: game
// time follows the frames, the back end draws from the same seed, every answer reaches the client at a frame drawn
// from the seed (see SteadyHttp), however fast the back end happens to answer, and pictures are made on the main
// thread, so that a screen opens at the same frame however busy the machine is.
//
// It fails on the first of:
//  - an exception that got out of a step, task, callback or frame (the engine logs those; so does the client);
//  - a dead end: nothing on screen can be tapped for kDeadEndSeconds of game time, the back key included;
//  - a client that will not start again after the game asked to quit.
// Other logged errors are counted and reported, not failed: random input provokes refusals that the game handles.
#include "devtools/drive/Driver.h"
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hv {

struct MonkeyResult {
    bool passed = true;
    int steps = 0;
    int restarts = 0;
    int loggedErrors = 0;
    /// What the run came upon, step by step: the same for two runs of one seed that played out alike.
    uint64_t fingerprint = 0;
    std::string report; // why it failed, with the step and the seed
};

class Monkey {
public:
    static constexpr double kDeadEndSeconds = 60;
    static constexpr int kMaxFramesAfterStep = 4;

    /// What the client's setup needs for a run of `seed` to replay: its transfers handed over at frames drawn from
    /// the seed (another draw at each start of the client).
    static void Steady(ClientSetup& setup, uint32_t seed);

    Monkey(Driver& driver, uint32_t seed);
    MonkeyResult Run(int steps);

private:
    enum class Action { TapControl, Drag, TapAnywhere, Type, Back };

    Action Pick();
    void Step(Action action);
    /// The centres of every control that a tap would reach now.
    std::vector<Vec2> Reachable() const;
    void Send(int type, Vec2 at);
    void Frames(int n);
    bool Within(Vec2 at) const;
    void Mix(uint64_t value);
    /// After each start of the client: pictures are made when asked for, not on a thread of their own.
    static void PicturesInStep();

    Driver& mDriver;
    uint32_t mSeed;
    std::mt19937 mRandom;
    double mStuckSeconds = 0;
    uint64_t mFingerprint = 14695981039346656037ull; // FNV-1a
};

} // namespace hv
