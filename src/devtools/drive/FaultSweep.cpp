#include "devtools/drive/FaultSweep.h"

#include "base/Json.h"
#include "devtools/drive/ExceptionWatch.h"
#include "devtools/drive/Journey.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "net/HTTPManager.h"
#include "slots/machine/SlotGameEngineController.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace hv {

namespace {

namespace fs = std::filesystem;

// The road, one step a line. The last steps play a spin and let it settle. Steps after "? " are the player's
// only when they come about: a session kept over a restart skips the guest button, and the coach marks show once.
constexpr const char* kRoad = "until view PlayButton\n"
                              "tap PlayButton\n"
                              "? until view GuestButton\n"
                              "? tap GuestButton\n"
                              "until text Top Games\n"
                              "until view GameTile\n"
                              "? until view CoachMark\n"
                              "? tap SkipButton\n"
                              "tap Picture\n"
                              "until view GameTypePopup\n"
                              "tap Classic\n"
                              "until view Spin\n"
                              "wait 1\n"
                              "tap Spin\n"
                              "wait 4\n";
constexpr const char* kBusyDialog = "StatusDialog_Default";
// What a player taps to get past an alert: its main button.
constexpr const char* kAlertButtons[] = {"OkFull", "Ok", "SkipButton"};
constexpr std::string_view kOptional = "? ";

/// The road's steps, and which of them may not come about.
Journey RoadSteps(std::vector<bool>& optional) {
    std::string text;
    std::string_view rest = kRoad;
    optional.clear();
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        optional.push_back(line.starts_with(kOptional));
        if (optional.back()) line.remove_prefix(kOptional.size());
        text += std::string(line) + "\n";
    }
    return Journey::Parse(text, "road");
}

/// The main button of the alert on screen, or null when no alert can be tapped.
const char* TappableAlertButton() {
    for (const char* button : kAlertButtons) {
        auto target = Engine::Get().GetWorld().FindAnywhere(button);
        if (target && Engine::Get().GetUi().IsReachable(target)) return button;
    }
    return nullptr;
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
    : mSetup(std::move(setup)), mKind(std::move(kind)), mShard(shard), mPlan(costs, shards) {
    mSetup.frameTime = true;
    mSetup.present = false; // only a failed run's screen is looked at
    // "kind:N" replays one run.
    if (auto colon = mKind.find(':'); colon != std::string::npos) {
        mOnly = std::atoi(mKind.c_str() + colon + 1);
        mKind.resize(colon);
    }
}

std::string FaultSweep::Control(Driver& driver, const std::string& line, std::string& why) {
    std::string body;
    driver.print = [&body](const std::string& text) { body += text; };
    bool ok = Step(driver, "control " + line, why);
    driver.print = [](const std::string&) {};
    return ok ? body : std::string();
}

int FaultSweep::CountRequests(std::string& why) {
    std::string error = RunOne(0);
    if (!error.empty()) {
        why = "the road fails with nothing broken: " + error;
        return 0;
    }
    return mLastCount;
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

bool FaultSweep::Road(Driver& driver, int dropAfterStep, std::string& why) {
    std::vector<bool> optional;
    Journey road = RoadSteps(optional);
    const auto& steps = road.Steps();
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
        if (!passed && !optional[i]) return false;
        if (static_cast<int>(i) + 1 == dropAfterStep) {
            std::string ignored;
            Control(driver, "drop-socket {}", ignored);
        }
    }
    return true;
}

std::string FaultSweep::Check(Driver& driver) {
    Engine& engine = Engine::Get();
    World& world = engine.GetWorld();
    if (world.FindAnywhere(kBusyDialog)) return "the busy dialog is still up";
    std::vector<Ref<Selectable>> controls;
    bool usable = false;
    for (auto& root : world.Roots()) {
        root->GetAllInChildren<Selectable>(controls);
        for (auto& control : controls)
            usable = usable || (control->IsInteractable() && engine.GetUi().IsReachable(control->Owner()));
    }
    if (!usable) return "nothing on screen can be tapped";

    return driver.LedgerMismatch();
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
    driver.print = [](const std::string&) {};
    std::string why;
    if (!driver.Start(why)) return "the client did not start: " + why;
    ExceptionWatch watch;
    Control(driver, "faults/clear {}", why);
    Control(driver, "requests/clear {}", why);
    const bool socket = mKind == "socket";
    if (nth > 0 && !socket)
        Control(driver,
                "fault {\"kind\": \"" + mKind + "\", \"nth\": \"" + std::to_string(nth) + "\", \"ms\": \"" +
                    std::to_string(kStallMs) + "\"}",
                why);
    bool arrived = Road(driver, socket ? nth : 0, why);
    if (!arrived) {
        // The player gives up on this start and opens the game again; the fault has been spent.
        std::string restartWhy;
        if (!Step(driver, "restart", restartWhy)) return "the client did not start again: " + restartWhy;
        if (!Road(driver, 0, why)) {
            std::string shot = "sweep-" + mKind + "-" + std::to_string(nth) + ".failed.png", ignored;
            Step(driver, "shot " + shot, ignored);
            return "the road fails even after a restart: " + why + " (screen in " + shot + ")";
        }
    }
    std::string failure = Settle(driver, why) ? std::string() : why;
    if (!watch.Exception().empty()) return "an exception escaped: " + watch.Exception();
    std::string journal = Control(driver, "requests", why);
    mLastCount = static_cast<int>(Json::Parse(journal)["requests"].Elements().size());
    if (failure.empty()) failure = Check(driver);
    if (!failure.empty()) {
        std::string shot = "sweep-" + mKind + "-" + std::to_string(nth) + ".failed.png", ignored;
        Step(driver, "shot " + shot, ignored);
        failure += " (screen in " + shot + ")";
    }
    return failure;
}

SweepResult FaultSweep::Run() {
    SweepResult result;
    std::string why;
    int requests = CountRequests(why);
    if (requests == 0) {
        result.failures.push_back(why);
        return result;
    }
    std::vector<bool> ignoredFlags;
    const int count = mKind == "socket" ? static_cast<int>(RoadSteps(ignoredFlags).Steps().size()) : requests;
    for (int nth = mOnly ? mOnly : 1; nth <= (mOnly ? mOnly : count); ++nth) {
        if (!mOnly && mPlan.ShardOf(nth) != mShard) continue;
        ++result.runs;
        const auto start = std::chrono::steady_clock::now();
        std::string error = RunOne(nth);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%s %d: %s (%.1f s)\n", mKind.c_str(), nth, error.empty() ? "passed" : error.c_str(), took.count());
        std::fflush(stdout);
        if (!error.empty()) result.failures.push_back(mKind + " at " + std::to_string(nth) + ": " + error);
    }
    return result;
}

} // namespace hv
