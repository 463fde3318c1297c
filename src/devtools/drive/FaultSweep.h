#pragma once
// The fault sweep: the road from a first start through the guest sign-in and the lobby to a played spin, run once
// for every request on it with that request broken in one way, and once for every step with the socket dropped.
//
// One run: a fresh player (a new data folder), the fault scheduled on the back end, then the road. When a step
// does not come about, or an alert comes up in its way, the player does what a player would: waits a moment, taps
// the alert's button, and tries again; after kRecoveries tries they quit and start the game again. The run passes when
// the spin has ended (the player waits for its answer however long it takes, and taps the alert it may bring) with:
//  - no busy dialog left and something on screen that can be tapped;
//  - no exception escaped from game code;
//  - the shown balance equal to the back end's ledger.
#include "devtools/drive/Driver.h"
#include "devtools/drive/SweepPlan.h"
#include <string>
#include <vector>

namespace hv {

struct SweepResult {
    int runs = 0;
    std::vector<std::string> failures; // "kind at request N: why"
};

class FaultSweep {
public:
    static constexpr int kRecoveries = 3;
    /// A stall outlasts the client's own time-out, so the client gives up first.
    static constexpr int kStallMs = 45'000;
    /// How much longer than the client's time-out a spin may take to end before the run fails.
    static constexpr double kSpinEndMarginSeconds = 10;

    /// `kind` is a fault kind of the back end's control routes (fail, stall, truncate, session), or "socket";
    /// "kind:N" replays only the run with request (or step) N broken. A failed run leaves its screen in
    /// "sweep-KIND-N.failed.png". Shard K of N makes the runs that `costs` (the measured runs of this kind) deal
    /// to it (see SweepPlan): the N shards together make every run once, and each first makes the road once with
    /// nothing broken to count its requests.
    FaultSweep(ClientSetup setup, std::string kind, int shard = 1, int shards = 1, const SweepPlan::Costs& costs = {});
    SweepResult Run();

private:
    /// The requests that the road makes when nothing goes wrong.
    int CountRequests(std::string& why);
    /// One run with the fault on request `nth` (or the socket dropped after step `nth`); empty when it passed.
    std::string RunOne(int nth);
    bool Road(Driver& driver, int dropAfterStep, std::string& why);
    /// What a player does when the road stalls: waits, taps the main button of an alert if one is up, waits.
    void Recover(Driver& driver, std::string& why);
    /// The end of the road: waits for the spin to end and taps the alert it left, if any. False when it never ends.
    bool Settle(Driver& driver, std::string& why);
    std::string Check(Driver& driver);
    /// The body of a control route's answer; empty with `why` set on failure.
    std::string Control(Driver& driver, const std::string& line, std::string& why);

    ClientSetup mSetup;
    std::string mKind;
    int mRun = 0;
    int mLastCount = 0; // requests the last run made
    int mOnly = 0;      // the one run to replay, or 0 for all
    int mShard = 1;
    SweepPlan mPlan;
};

} // namespace hv
