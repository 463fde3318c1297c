#include "devtools/drive/FaultSweep.h"

#include "base/Json.h"
#include "devtools/drive/ExceptionWatch.h"
#include "devtools/drive/Journey.h"
#include "devtools/drive/SweepSurvey.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "net/HTTPManager.h"
#include "slots/machine/SlotGameEngineController.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace hv {

namespace {

namespace fs = std::filesystem;

// The road, one step a line: the start to the lobby, a chip package bought in the store with the test card (on
// the first start's road), then a machine and a spin that is left to settle. Steps after "? " are the player's only
// when they come about: a session kept over a restart skips the guest button, and the coach marks show once. A step
// after "^ " begins a group: when a later step of it cannot be made even after the player's recoveries, the player
// begins the group again (a purchase that broke off is started again from the store's button). A returning player has
// made the start once, then starts the game again.
constexpr std::string_view kToLobby = "until view PlayButton\n"
                                      "tap PlayButton\n"
                                      "? until view GuestButton\n"
                                      "? tap GuestButton\n"
                                      "until text Top Games\n"
                                      "until view GameTile\n"
                                      "? until view CoachMark\n"
                                      "? tap SkipButton\n";
constexpr std::string_view kToPurchase = "^ tap Store\n"
                                         "until view CardProvider\n"
                                         "wait 0.5\n"
                                         "tap CardProvider\n"
                                         "until view Buy_chips_starter\n"
                                         "wait 0.5\n"
                                         "tap Buy_chips_starter\n"
                                         "until view CardField\n"
                                         "tap CardField\n"
                                         "type 1111 2222 3333 4444\n"
                                         "tap PayButton\n"
                                         "until view CollectButton\n"
                                         "tap CollectButton\n"
                                         "wait 2\n";
constexpr std::string_view kToSpin = "^ tap Picture\n"
                                     "until view GameTypePopup\n"
                                     "tap Classic\n"
                                     "until view Spin\n"
                                     "wait 1\n"
                                     "tap Spin\n"
                                     "wait 4\n";
// Once the fault is spent and the balance agrees with the ledger, a player left at a machine spins once more.
constexpr const char* kPlayOn[] = {"remember played-on", "tap Spin",
                                   "balance moved played-on /casino/slot-game-tournament", "until view Spin"};
constexpr const char* kBusyDialog = "StatusDialog_Default";
// What a player taps to get past an alert: its main button.
constexpr const char* kAlertButtons[] = {"OkFull", "Ok", "SkipButton"};
// The ways on from a screen besides an alert's button: a game of the lobby, the machine's spin, the sign-in.
constexpr const char* kWaysOn[] = {"Spin", "GameTile", "PlayButton", "GuestButton"};
constexpr std::string_view kOptional = "? ";
constexpr std::string_view kGroup = "^ ";
constexpr const char* kSocketKind = "socket";
constexpr const char* kSessionKind = "session";
constexpr double kSocketPollSeconds = 0.25;
constexpr const char* kVersionCheck = "/auth/app-version";
constexpr const char* kTokenSignIn = "/auth/verify-token";

struct PlannedRoad {
    Journey steps;
    std::vector<bool> optional; // by step: it may not come about
    std::vector<size_t> group;  // by step: the first step of its group
};

/// The steps of `text`, and which of them may not come about.
PlannedRoad ParseRoad(std::string_view rest) {
    std::string text;
    std::vector<bool> optional;
    std::vector<size_t> group;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        optional.push_back(line.starts_with(kOptional));
        if (optional.back()) line.remove_prefix(kOptional.size());
        const bool begins = line.starts_with(kGroup);
        if (begins) line.remove_prefix(kGroup.size());
        group.push_back(begins || group.empty() ? optional.size() - 1 : group.back());
        text += std::string(line) + "\n";
    }
    return {Journey::Parse(text, "road"), std::move(optional), std::move(group)};
}

/// The first start buys chips on its way; the returning player's road keeps to the sign-in, the lobby and a spin.
PlannedRoad WholeRoad(bool returning) {
    return ParseRoad(std::string(kToLobby) + std::string(returning ? "" : kToPurchase) + std::string(kToSpin));
}

/// The object can be tapped now: shown, not covered and, when it is a control, interactable.
bool Tappable(const Ref<Object>& target) {
    if (!target || !Engine::Get().GetUi().IsReachable(target)) return false;
    auto control = target->GetInParent<Selectable>();
    return !control || control->IsInteractable();
}

/// The main button of the alert on screen, or null when no alert can be tapped.
const char* TappableAlertButton() {
    for (const char* button : kAlertButtons)
        if (Tappable(Engine::Get().GetWorld().FindAnywhere(button))) return button;
    return nullptr;
}

/// The object, or something in it, can be tapped now (a game tile is tapped on its picture).
bool TappableWithin(const Ref<Object>& at) {
    if (!at->ActiveInHierarchy()) return false;
    if (Tappable(at)) return true;
    const auto children = at->Children();
    return std::any_of(children.begin(), children.end(), TappableWithin);
}

/// An object under `at` named one of `names` can be tapped now (a lobby has many game tiles, some out of sight:
/// one in reach is enough).
template <size_t N> bool AnyTappable(const Ref<Object>& at, const char* const (&names)[N]) {
    if (!at->ActiveInHierarchy()) return false;
    const auto named = [&at](const char* name) { return at->Name() == name; };
    if (std::any_of(std::begin(names), std::end(names), named) && TappableWithin(at)) return true;
    const auto children = at->Children();
    return std::any_of(children.begin(), children.end(),
                       [&names](const Ref<Object>& child) { return AnyTappable(child, names); });
}

/// A way on from the screen can be tapped: one of `names`, or an alert's main button.
template <size_t N> bool WayOn(const char* const (&names)[N]) {
    for (const Ref<Object>& root : Engine::Get().GetWorld().Roots())
        if (AnyTappable(root, names) || AnyTappable(root, kAlertButtons)) return true;
    return false;
}

/// A reel machine's spin is under way: its answer awaited or its reels still turning.
bool Spinning() {
    std::vector<Ref<SlotGameEngineController>> machines;
    for (auto& root : Engine::Get().GetWorld().Roots()) {
        root->GetAllInChildren<SlotGameEngineController>(machines);
        for (auto& machine : machines)
            if (machine->IsSpinning()) return true;
    }
    return false;
}

bool Step(Driver& driver, const std::string& line, std::string& why) {
    Journey journey = Journey::Parse(line + "\n", "sweep");
    return driver.RunStep(journey.Steps().front(), why);
}

} // namespace

FaultSweep::FaultSweep(ClientSetup setup, std::string kind, int shard, int shards, const SweepPlan::Costs& costs)
    : mSetup(std::move(setup)), mName(std::move(kind)), mShard(shard), mPlan(costs, shards) {
    mSetup.frameTime = true;
    mSetup.present = false; // only a failed run's screen is looked at
    // "kind:N" replays one run.
    if (auto colon = mName.find(':'); colon != std::string::npos) {
        mOnly = std::atoi(mName.c_str() + colon + 1);
        mName.resize(colon);
    }
    mReturning = mName.starts_with(kReturning);
    mKind = mReturning ? mName.substr(kReturning.size()) : mName;
}

bool FaultSweep::Survey(std::string& why) {
    mSurveying = true;
    std::string error = RunOne(0);
    mSurveying = false;
    if (!error.empty()) {
        why = "the road fails with nothing broken: " + error;
        return false;
    }
    if (mRequests.empty()) {
        why = "the road made no requests";
        return false;
    }
    return true;
}

bool FaultSweep::Plan(std::string& why) {
    if (mKind == kUnbroken) {
        // A failed road must leave no survey behind for the shards to plan from.
        std::error_code ignored;
        fs::remove(mSurveyFile, ignored);
        return Survey(why) && SweepSurvey{mRequests, mSocketOpen}.Write(mSurveyFile, why);
    }
    if (mSurveyFile.empty()) return Survey(why);
    auto survey = SweepSurvey::Read(mSurveyFile, why);
    if (!survey) return false;
    mRequests = std::move(survey->requests);
    mSocketOpen = std::move(survey->socketOpen);
    return true;
}

std::vector<FaultSweep::PlannedFault> FaultSweep::FaultsOf(int nth) const {
    const int requests = static_cast<int>(mRequests.size());
    if (nth == requests + 1)
        // After the road's own requests, the returning player's sign-in by the stored token: the version check
        // reports the session lost, and the fault hits the sign-in that follows.
        return {{"session", kVersionCheck, 1}, {mKind, kTokenSignIn, 1}};
    if (LostTwice(nth))
        // The version check finds the session lost again when it goes once more after that sign-in.
        return {{"session", kVersionCheck, 1, 2}};
    const std::string& path = mRequests[static_cast<size_t>(nth) - 1];
    return {{mKind, path, std::count(mRequests.begin(), mRequests.begin() + nth, path)}};
}

int FaultSweep::RunCount() const {
    if (mKind == kSocketKind) return static_cast<int>(mSocketOpen.size());
    return static_cast<int>(mRequests.size()) + (mReturning ? 1 : 0) + (mReturning && mKind == kSessionKind ? 1 : 0);
}

bool FaultSweep::LostTwice(int nth) const {
    return mReturning && mKind == kSessionKind && nth == static_cast<int>(mRequests.size()) + 2;
}

bool FaultSweep::ScheduleFaults(Driver& driver, int nth, std::string& why) {
    for (const PlannedFault& planned : FaultsOf(nth)) {
        Json fault = Json::MakeObject();
        fault.SetText("kind", planned.kind)
            .SetText("path", planned.path)
            .SetText("nth", std::to_string(planned.nth))
            .SetText("times", std::to_string(planned.times))
            .SetText("ms", std::to_string(kStallMs));
        if (driver.ControlAnswer("fault", why, fault.Dump()).empty()) return false;
    }
    return true;
}

std::string FaultSweep::FaultsLeft(Driver& driver) {
    std::string why;
    std::string answer = driver.ControlAnswer("faults", why);
    if (answer.empty()) return "the back end did not list its faults: " + why;
    std::string left;
    for (const Json& fault : Json::Parse(answer)["faults"].Elements())
        left += (left.empty() ? "" : ", ") + fault["kind"].Text() + " on " + fault["path"].Text() + " #" +
                fault["nth"].Text();
    return left.empty() ? left : "a planned fault never fired (" + left + "): the road did not make that request";
}

int FaultSweep::OpenSockets(Driver& driver) {
    std::string why;
    std::string answer = driver.ControlAnswer("sockets", why);
    return answer.empty() ? -1 : static_cast<int>(Json::Parse(answer)["open"].Int());
}

bool FaultSweep::DropSocket(Driver& driver, int step, std::string& why) {
    // The client may still be opening its socket again after an earlier hitch: give it a moment.
    for (double waited = 0; OpenSockets(driver) <= 0 && waited < kSocketWaitSeconds; waited += kSocketPollSeconds)
        driver.RunUntil([] { return false; }, kSocketPollSeconds);
    std::string answer = driver.ControlAnswer("drop-socket", why, "{}");
    if (Json::Parse(answer)["dropped"].Int() > 0) return true;
    mDropMissed = true;
    why = "no socket was open to drop after step " + std::to_string(step) + (why.empty() ? "" : ": " + why);
    return false;
}

void FaultSweep::Recover(Driver& driver, std::string& why) {
    Step(driver, "wait 2", why);
    if (const char* button = TappableAlertButton()) {
        std::string ignored;
        Step(driver, std::string("tap ") + button, ignored);
    }
    Step(driver, "wait 2", why);
}

bool FaultSweep::Settle(Driver& driver, std::string& why) {
    // A balance read while the answer is on its way, or while the reels still turn, may be put right when they stop.
    if (!driver.RunUntil([] { return !Spinning(); }, HTTPManager::kTransferTimeoutSeconds + kSpinEndMarginSeconds)) {
        why = "the spin never ended";
        return false;
    }
    Recover(driver, why);
    return true;
}

bool FaultSweep::Road(Driver& driver, const Journey& road, const std::vector<bool>& optional, int dropAfterStep,
                      std::string& why, const std::vector<size_t>& group) {
    const auto& steps = road.Steps();
    int groupRestarts = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // A step stops waiting once an alert is in the way: the player taps it rather than waiting it out. A step
        // that may not come about is also given up on as soon as the road's next sure step could be taken (the
        // lobby shows, so there is no sign-in to wait for).
        const JourneyStep* next = nullptr;
        for (size_t j = i + 1; optional[i] && !next && j < steps.size(); ++j)
            if (!optional[j]) next = &steps[j];
        driver.stopWaiting = [&driver, next] { return TappableAlertButton() || (next && driver.Ready(*next)); };
        int tries = 0;
        bool passed = driver.RunStep(steps[i], why);
        while (!passed && !optional[i] && ++tries <= kRecoveries) {
            Recover(driver, why);
            passed = driver.RunStep(steps[i], why);
        }
        driver.stopWaiting = nullptr;
        if (!passed && !optional[i]) {
            // Deep in a group, the player begins it again (a purchase that broke off, from the store's button).
            if (i >= group.size() || group[i] == i || ++groupRestarts > kRecoveries) return false;
            Recover(driver, why);
            i = group[i] - 1; // the loop's increment lands on the group's first step
            continue;
        }
        if (mSurveying) mSocketOpen.push_back(OpenSockets(driver) > 0);
        if (static_cast<int>(i) + 1 == dropAfterStep && !DropSocket(driver, dropAfterStep, why)) return false;
    }
    return true;
}

std::string FaultSweep::Check(Driver& driver) {
    if (Engine::Get().GetWorld().FindAnywhere(kBusyDialog)) return "the busy dialog is still up";
    if (!WayOn(kWaysOn))
        return "no way on: neither a game of the lobby, the machine's spin, the sign-in nor an alert's button "
               "can be tapped";
    if (std::string mismatch = driver.LedgerMismatch(); !mismatch.empty()) return mismatch;
    return PlayOn(driver);
}

std::string FaultSweep::PlayOn(Driver& driver) {
    // Left at a machine, the player spins again: a spin the fault cost must not keep the next one from being
    // taken and paid like any other.
    if (!Tappable(Engine::Get().GetWorld().FindAnywhere("Spin"))) return {};
    std::string why;
    for (const char* line : kPlayOn)
        if (!Step(driver, line, why)) return std::string("the spin after the fault failed: ") + why;
    return {};
}

std::string FaultSweep::RunOne(int nth) {
    ClientSetup setup = mSetup;
    // Each run starts from empty client data, in a folder of its own under the sweep's.
    const fs::path root = mSetup.dataDir.value_or(fs::temp_directory_path() / "halvern-sweep");
    const fs::path dir = root / ("run-" + std::to_string(++mRun));
    setup.dataDir = dir;
    fs::remove_all(dir);
    Driver driver(setup);
    driver.failOnLoggedErrors = false;
    driver.drawEvery = Driver::kUnwatchedDrawEvery; // only a failed run's screen is looked at
    driver.print = [](const std::string&) {};
    std::string why;
    ExceptionWatch watch;
    const auto shot = [&](const std::string& failure) {
        std::string file = "sweep-" + mName + "-" + std::to_string(nth) + ".failed.png", ignored;
        Step(driver, "shot " + file, ignored);
        return failure + " (screen in " + file + ")";
    };
    const bool socket = mKind == kSocketKind;
    // The faults go in before the road starts, so that they meet its very first requests too.
    const auto prepare = [&] {
        if (driver.ControlAnswer("faults/clear", why, "{}").empty() ||
            driver.ControlAnswer("requests/clear", why, "{}").empty())
            return false;
        return nth == 0 || socket || ScheduleFaults(driver, nth, why);
    };
    if (mReturning) {
        // The player has been here before: a first start to the lobby, nothing broken, then the game started again.
        if (!driver.Start(why)) return "the client did not start: " + why;
        const PlannedRoad toLobby = ParseRoad(kToLobby);
        if (!Road(driver, toLobby.steps, toLobby.optional, 0, why)) return shot("the first start fails: " + why);
        if (!prepare()) return "the back end could not be prepared: " + why;
        if (!Step(driver, "restart", why)) return "the client did not start again: " + why;
    } else {
        if (!prepare()) return "the back end could not be prepared: " + why;
        if (!driver.Start(why)) return "the client did not start: " + why;
    }
    mSocketOpen.clear();
    mDropMissed = false;
    mRestarted = false;
    const PlannedRoad road = WholeRoad(mReturning);
    bool arrived = Road(driver, road.steps, road.optional, socket ? nth : 0, why, road.group);
    if (mDropMissed) return shot(why);
    // A check that meets the lost session twice still answers the start screen: a start left waiting for it fails,
    // even if starting the game again would get past it.
    if (!arrived && LostTwice(nth)) return shot("the start did not get past the lost session: " + why);
    if (!arrived) {
        // The player gives up on this start and opens the game again; the fault has been spent.
        mRestarted = true;
        std::string restartWhy;
        if (!Step(driver, "restart", restartWhy)) return "the client did not start again: " + restartWhy;
        mSocketOpen.clear();
        if (!Road(driver, road.steps, road.optional, 0, why, road.group))
            return shot("the road fails even after a restart: " + why);
    }
    std::string failure = Settle(driver, why) ? std::string() : why;
    if (!watch.Exception().empty()) return "an exception escaped: " + watch.Exception();
    if (mSurveying) {
        mRequests.clear();
        for (const Json& request : Json::Parse(driver.ControlAnswer("requests", why))["requests"].Elements())
            mRequests.push_back(request["path"].Text());
    }
    if (failure.empty() && nth > 0 && !socket) failure = FaultsLeft(driver);
    if (failure.empty()) failure = Check(driver);
    // The spin played on after the fault is game code too.
    if (failure.empty() && !watch.Exception().empty()) failure = "an exception escaped: " + watch.Exception();
    return failure.empty() ? failure : shot(failure);
}

SweepResult FaultSweep::Run() {
    SweepResult result;
    std::string why;
    if (!Plan(why)) {
        result.failures.push_back(why);
        return result;
    }
    std::string requests, sockets;
    for (size_t i = 0; i < mRequests.size(); ++i)
        requests += " " + std::to_string(i + 1) + "=" + mRequests[i];
    for (size_t i = 0; i < mSocketOpen.size(); ++i)
        if (mSocketOpen[i]) sockets += " " + std::to_string(i + 1);
    std::printf("%s: the unbroken road makes requests%s; a socket is open after steps%s\n", mName.c_str(),
                requests.c_str(), sockets.c_str());
    if (mKind == kUnbroken) {
        result.runs = 1;
        return result;
    }
    const bool socket = mKind == kSocketKind;
    const int count = RunCount();
    if (mOnly > count) {
        result.failures.push_back(mName + " at " + std::to_string(mOnly) + ": the road has only " +
                                  std::to_string(count) + (socket ? " steps" : " requests"));
        return result;
    }
    if (socket && mOnly && !mSocketOpen[static_cast<size_t>(mOnly) - 1]) {
        result.failures.push_back(mName + " at " + std::to_string(mOnly) + ": no socket is open after that step");
        return result;
    }
    for (int nth = mOnly ? mOnly : 1; nth <= (mOnly ? mOnly : count); ++nth) {
        if (!mOnly && mPlan.ShardOf(nth) != mShard) continue;
        // A socket is dropped only where the unbroken road had one open: before, a drop tests nothing.
        if (socket && !mSocketOpen[static_cast<size_t>(nth) - 1]) continue;
        ++result.runs;
        const auto start = std::chrono::steady_clock::now();
        std::string error = RunOne(nth);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // A run that passed only once the player started the game again is told apart: the road did not recover
        // on its own, which may be worth a look.
        std::printf("%s %d: %s (%.1f s)%s\n", mName.c_str(), nth, error.empty() ? "passed" : error.c_str(),
                    took.count(), error.empty() && mRestarted ? ", after a restart" : "");
        std::fflush(stdout);
        if (!error.empty()) result.failures.push_back(mName + " at " + std::to_string(nth) + ": " + error);
    }
    return result;
}

} // namespace hv
