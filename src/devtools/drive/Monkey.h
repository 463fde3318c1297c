#pragma once
// A seeded monkey: random taps on what a player could tap, drags, random taps anywhere, typing and the back key,
// on the real client, for a number of steps. The same seed plays the same run, so a failing seed replays.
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
    std::string report; // why it failed, with the step and the seed
};

class Monkey {
public:
    static constexpr double kDeadEndSeconds = 60;
    static constexpr int kMaxFramesAfterStep = 4;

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

    Driver& mDriver;
    uint32_t mSeed;
    std::mt19937 mRandom;
    double mStuckSeconds = 0;
};

} // namespace hv
