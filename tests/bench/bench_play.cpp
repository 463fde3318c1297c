// How the game feels to play, measured on the real client against a local back end, offscreen with the software
// renderer. Frames run at the client's own 60 a second by the wall clock, as in a player's window, so that an
// answer of the local back end comes within a frame or two.
// Prints one `name value unit` line a figure:
//   spin_5x4_ms, spin_3x1_ms   the longest of kSpins spins of that machine, from the tap on SPIN until its last
//                              reel has landed and the spin has ended, as if the server answered at once
//   stop_land_ms               the longest time, over kSpins spins of the five by four machine, from the tap on
//                              STOP (once the reels turn with their answer in) until every reel has landed
//   idle_lobby_cores, idle_machine_cores  the client process's processor time (all its threads, the renderer's
//                              included) over the wall time, while the lobby or the five by four machine stands
//                              untouched for kIdleSeconds
// With BENCH_PLAY_TRACE set, each spin's time and the frames drawn while idle go to stderr.
// The back end runs as a process of its own; the client runs in this one.
#include "devtools/drive/BackendProcess.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Journey.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "slots/machine/SlotGameEngineController.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace hv {
namespace {

using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kSpins = 6;
constexpr double kIdleSeconds = 8;
constexpr double kSettleSeconds = 3; // before an idle measure: openings, fly-ins and roll-ups end
constexpr double kStopAfterSeconds = 0.4;
constexpr double kSpinBoundSeconds = 20;

constexpr const char* kToLobby = "until view PlayButton\ntap PlayButton\nuntil view GuestButton\ntap GuestButton\n"
                                 "until text Top Games\nuntil view GameTile\nuntil view CoachMark\ntap SkipButton\n"
                                 "wait 1\n";
constexpr const char* kTo5x4 = "tap Picture\nuntil view GameTypePopup\ntap Classic\nuntil view Spin\nwait 1\n";
constexpr const char* kTo3x1 = "tap Lobby\nuntil view GameTile\ntap SearchButton\nuntil view SearchPopup\n"
                               "tap SearchField\ntype sevens\nkey Return\nuntil text Lucky Sevens\nwait 0.5\n"
                               "tap Picture\nuntil view Spin\nwait 1\n";

int Fail(const std::string& why) {
    std::fprintf(stderr, "bench_play: %s\n", why.c_str());
    return 1;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Frames at 60 a second by the wall clock, sleeping between them as the client's own loop does.
class Pacer {
public:
    explicit Pacer(Client& client) : mClient(client) {}
    /// Runs frames until `done` holds or `seconds` have passed; the frames run, or -1 when it gave up.
    int Until(const std::function<bool()>& done, double seconds) {
        const auto frame = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / 60));
        const int bound = static_cast<int>(seconds * 60);
        auto next = Steady::now();
        for (int frames = 0; frames < bound; ++frames) {
            if (done && done()) return frames;
            std::this_thread::sleep_until(next);
            next += frame;
            mClient.Frame();
        }
        return done ? -1 : bound;
    }

private:
    Client& mClient;
};

Ref<SlotGameEngineController> Machine() {
    for (auto& root : Engine::Get().GetWorld().Roots())
        if (auto found = root->Get<SlotGameEngineController>()) return found;
    return {};
}

class Play {
public:
    explicit Play(Driver& driver) : mDriver(driver), mPacer(driver.GetClient()) {}

    bool Steps(const std::string& text, std::string& why) {
        const Journey journey = Journey::Parse(text, "bench_play");
        for (const auto& step : journey.Steps())
            if (!mDriver.RunStep(step, why)) return (why = step.source + ": " + why, false);
        return true;
    }

    /// The longest spin of the machine on show, in milliseconds of the game's clock, as if the server answered at
    /// once: the frames the answer took beyond the first are left out (on a loaded machine the local back end takes
    /// a few hundred milliseconds at times). With `stopAfter`, the longest time from the tap on STOP (that long after
    /// the answer) to the last reel landed instead.
    double LongestSpin(std::optional<double> stopAfter, std::string& why) {
        double longest = 0;
        for (int i = 0; i < kSpins; ++i) {
            auto machine = Machine();
            if (!machine) return (why = "no machine on show", -1);
            if (mPacer.Until([&] { return !machine->IsSpinning(); }, kSpinBoundSeconds) < 0)
                return (why = "a spin did not end", -1);
            mPacer.Until({}, 0.5);
            uint64_t from = FrameNow();
            if (!mDriver.RunStep(Step("tap Spin"), why)) return -1;
            if (mPacer.Until([&] { return machine->IsAnswered(); }, kSpinBoundSeconds) < 0)
                return (why = "the spin was not answered", -1);
            const uint64_t waited = FrameNow() - from;
            uint64_t left = waited > 1 ? waited - 1 : 0; // the frames of waiting to leave out
            if (stopAfter) {
                mPacer.Until({}, *stopAfter);
                if (!machine->IsSpinning()) continue; // landed before the stop: nothing to measure
                from = FrameNow();
                left = 0;
                if (!mDriver.RunStep(Step("tap Stop"), why)) return -1;
            }
            if (mPacer.Until([&] { return !machine->IsSpinning(); }, kSpinBoundSeconds) < 0)
                return (why = "a spin did not end", -1);
            const double ms = static_cast<double>(FrameNow() - from - left) * Clock::kFrameSeconds * 1000;
            if (std::getenv("BENCH_PLAY_TRACE"))
                std::fprintf(stderr, "spin %d: %.0f ms (the answer took %llu frames)\n", i + 1, ms,
                             static_cast<unsigned long long>(waited));
            longest = std::max(longest, ms);
        }
        return longest;
    }

    double IdleCores() {
        mPacer.Until({}, kSettleSeconds);
        const double cpu = ProcessCpuSeconds();
        const auto started = Steady::now();
        const int drawn = mDriver.GetClient().DrawnFrames();
        mPacer.Until({}, kIdleSeconds);
        const double wall = std::chrono::duration<double>(Steady::now() - started).count();
        if (std::getenv("BENCH_PLAY_TRACE"))
            std::fprintf(stderr, "idle: %d frames drawn in %.1f s\n", mDriver.GetClient().DrawnFrames() - drawn, wall);
        return (ProcessCpuSeconds() - cpu) / wall;
    }

private:
    static uint64_t FrameNow() { return Engine::Get().GetClock().Frame(); }
    static JourneyStep Step(const std::string& line) { return Journey::Parse(line, "bench_play").Steps().at(0); }
    Driver& mDriver;
    Pacer mPacer;
};

int PlayAndMeasure() {
    log::SetMinimum(LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("halvern-bench-play-" + std::to_string(getpid()));
    fs::remove_all(folder);
    struct Cleanup {
        fs::path folder;
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup{folder};
    std::string why;
    // The back end is a process of its own, so that the processor time measured is the client's alone.
    BackendProcess backend;
    if (!backend.Start(fs::canonical("/proc/self/exe").parent_path() / BackendProcess::kProgram, folder / "backend",
                       why))
        return Fail(why);
    ClientSetup setup;
    setup.assets = HALVERN_ASSETS;
    setup.dataDir = folder / "client";
    setup.server = backend.Url();
    setup.browser = (folder / "no-browser").string();
    Driver driver(setup);
    driver.print = [](const std::string&) {};
    if (!driver.Start(why)) return Fail(why);
    Play play(driver);
    if (!play.Steps(kToLobby, why)) return Fail(why);
    const double idleLobby = play.IdleCores();
    if (!play.Steps(kTo5x4, why)) return Fail(why);
    const double idleMachine = play.IdleCores();
    const double spin5x4 = play.LongestSpin(std::nullopt, why);
    const double stopLand = spin5x4 < 0 ? -1 : play.LongestSpin(kStopAfterSeconds, why);
    if (stopLand < 0) return Fail(why);
    if (!play.Steps(kTo3x1, why)) return Fail(why);
    const double spin3x1 = play.LongestSpin(std::nullopt, why);
    if (spin3x1 < 0) return Fail(why);
    std::printf("spin_5x4_ms %.0f ms\nspin_3x1_ms %.0f ms\nstop_land_ms %.0f ms\n", spin5x4, spin3x1, stopLand);
    std::printf("idle_lobby_cores %.3f cores\nidle_machine_cores %.3f cores\n", idleLobby, idleMachine);
    std::fflush(stdout);
    return 0;
}

} // namespace
} // namespace hv

int main() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return hv::PlayAndMeasure();
}
