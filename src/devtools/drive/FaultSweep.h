#pragma once
// The fault sweep: a road to a played spin, run once for every request on it with that request broken in one way,
// and once for every step at which the socket is open with the socket dropped there. Two roads: a first start
// (landing, guest sign-in, lobby, a chip package bought with the test card, machine, spin) and a returning player's
// ("return-KIND": a first start to the lobby, then the game started again, which signs in with the stored token).
//
// The sweep first makes the road once with nothing broken, and notes each request (by path) and the steps after
// which a socket is open; or it reads what such a run noted in a file (kind "unbroken", "return-unbroken"), so
// that the shards of a sweep plan alike and none of them makes the road again. A fault then names the path of its
// request and which of that path's requests it is, so that it hits that request and no other; after the run the back
// end's waiting faults must be empty, or the fault never fired and the run fails. A socket drop must close at least one
// connection, or the run fails.
//
// One run: a fresh player (a new data folder), the fault scheduled on the back end, then the road. When a step
// does not come about, or an alert comes up in its way, the player does what a player would: waits a moment, taps
// the alert's button, and tries again; after kRecoveries tries they quit and start the game again. The run passes when
// the spin has ended (the player waits for its answer however long it takes, and taps the alert it may bring) with:
//  - no busy dialog left, and a way on that the player can tap: a game of the lobby, the machine's spin, the
//    sign-in, or the main button of an alert;
//  - no exception escaped from game code;
//  - the shown balance equal to the back end's ledger.
#include "devtools/drive/Driver.h"
#include "devtools/drive/SweepPlan.h"
#include <filesystem>
#include <string>
#include <string_view>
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
    /// How long a planned socket drop waits for the client to open its socket again.
    static constexpr double kSocketWaitSeconds = 10;
    static constexpr std::string_view kReturning = "return-";
    /// The kind that only makes the road with nothing broken and notes it in the survey file.
    static constexpr std::string_view kUnbroken = "unbroken";

    /// `kind` is a fault kind of the back end's control routes (fail, stall, truncate, session), or "socket",
    /// each on the first start's road, or after "return-" on the returning player's. "kind:N" replays only the
    /// run with request (or step) N broken. A failed run leaves its screen in "sweep-KIND-N.failed.png". Shard K
    /// of N makes the runs that `costs` (the measured runs of this kind) deal to it (see SweepPlan): the N shards
    /// together make every run once. Each plans its runs from the road made once with nothing broken: made by the
    /// shard itself, or read from a survey (UseSurvey).
    FaultSweep(ClientSetup setup, std::string kind, int shard = 1, int shards = 1, const SweepPlan::Costs& costs = {});
    /// The unbroken road's survey (see SweepSurvey): the "unbroken" kinds write it there, the others plan from it
    /// instead of making the road themselves.
    void UseSurvey(std::filesystem::path file) { mSurveyFile = std::move(file); }
    SweepResult Run();

private:
    /// Makes the road with nothing broken and notes its requests and socket steps; false with `why`.
    bool Survey(std::string& why);
    /// The survey this sweep plans from: made, made and written to the survey file, or read from it.
    bool Plan(std::string& why);
    /// One run with the fault on request `nth` (or the socket dropped after step `nth`), or with nothing broken
    /// when `nth` is 0; empty when it passed.
    std::string RunOne(int nth);
    struct PlannedFault {
        std::string kind;
        std::string path;
        long nth = 1;   // which request of that path, from 1
        long times = 1; // how many of its requests in a row
    };
    /// The faults of run `nth`: the sweep's kind on request `nth` of the survey, named by its path and which
    /// request of that path it is; on the returning road, one run more breaks the sign-in by the stored token, and
    /// for lost sessions another has the version check find the session lost twice in a row.
    std::vector<PlannedFault> FaultsOf(int nth) const;
    /// The runs of this sweep, by the survey: requests (and the token sign-in), or steps for socket drops.
    int RunCount() const;
    /// Run `nth` is the one whose version check finds the session lost twice in a row; it must pass without a
    /// restart.
    bool LostTwice(int nth) const;
    /// Schedules the faults of run `nth`; false with `why`.
    bool ScheduleFaults(Driver& driver, int nth, std::string& why);
    /// Empty when every scheduled fault has fired, else which did not.
    std::string FaultsLeft(Driver& driver);
    /// Plays `road`; drops the socket after step `dropAfterStep` (from 1; 0 for none). `group` gives, by step, the
    /// first step of its group, from which the road is taken again when the step cannot be made (none when empty).
    bool Road(Driver& driver, const Journey& road, const std::vector<bool>& optional, int dropAfterStep,
              std::string& why, const std::vector<size_t>& group = {});
    /// Drops the client's socket, waiting a while for one to be open; false with `why` when none was.
    bool DropSocket(Driver& driver, int step, std::string& why);
    /// Open socket connections on the back end, or -1 when it did not say.
    int OpenSockets(Driver& driver);
    /// What a player does when the road stalls: waits, taps the main button of an alert if one is up, waits.
    void Recover(Driver& driver, std::string& why);
    /// The end of the road: waits for the spin to end and taps the alert it left, if any. False when it never ends.
    bool Settle(Driver& driver, std::string& why);
    std::string Check(Driver& driver);
    /// At a machine, one more spin must be taken and paid: "" or what went wrong.
    std::string PlayOn(Driver& driver);

    ClientSetup mSetup;
    std::string mName; // as given, without ":N"
    std::string mKind; // the fault kind, or "socket"
    bool mReturning = false;
    std::filesystem::path mSurveyFile;
    int mRun = 0;
    int mOnly = 0; // the one run to replay, or 0 for all
    int mShard = 1;
    SweepPlan mPlan;
    bool mSurveying = false;
    bool mDropMissed = false;           // the planned socket drop found no socket open
    bool mRestarted = false;            // the last run's player had to start the game again
    std::vector<std::string> mRequests; // the path of each request of the unbroken road
    std::vector<bool> mSocketOpen;      // by step (from 0): a socket was open after it on the unbroken road
};

} // namespace hv
