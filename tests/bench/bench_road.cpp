// The player's road, measured: the real client against a local back end, offscreen, from the first frame through a
// guest sign-in, scrolling the lobby, opening a machine and spinning, then many further spins and scene changes.
// Prints one `name value unit` line a figure:
//   first_frame_ms     start of main to the end of the first frame
//   scene_switch_ms    the longest frame while the lobby or a machine opens
//   scene_switch_PHASE_ms   that frame by engine phase (instantiate, decode, vector, upload, layout, glyphs,
//                      draw_list, render: drawing it); `scene_switch_other_ms` is the rest: logic, network, input
//   lobby_cpu_p99_PHASE_ms, spin_cpu_p99_PHASE_ms  the same for the frame at the 99th percentile
//   lobby_cpu_p99_ms   logic, layout and building the draw list (the frame without the renderer) while scrolling
//   spin_cpu_p99_ms    the same while the reels spin
//   lobby_cpu_p50_ms, spin_cpu_p50_ms  the median frames: on a busy machine, where the slowest frames are those
//                      the scheduler held back, these still compare two builds
//   frame_vs_floor     a whole spinning frame against handing the same draw list straight to the renderer
//   draw_calls         the most draw calls in one lobby or machine frame
//   peak_rss_mb        the most memory the process held over the road
//   growth_mb          what it holds more after BENCH_SPINS further spins (1,000) and BENCH_SWITCHES scene changes
//   (100)
//   growth_loop_s      how long that loop took
#include "devtools/drive/BackendProcess.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Journey.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/FrameProfile.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace hv {
namespace {

using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

const Steady::time_point kMainStarted = Steady::now();

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t at = static_cast<size_t>(std::llround(p * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

/// Stands between the engine and the real renderer: times each hand-over and keeps the last list, so that the
/// same vertices can be drawn again on their own.
class TimingRenderer final : public IRenderer {
public:
    explicit TimingRenderer(IRenderer& inner) : mInner(inner) {}
    TextureId CreateTexture(int w, int h, const uint8_t* pixels) override { return mInner.CreateTexture(w, h, pixels); }
    void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) override {
        mInner.UpdateTexture(tex, x, y, w, h, pixels);
    }
    void DestroyTexture(TextureId tex) override { mInner.DestroyTexture(tex); }
    Vec2i TextureSize(TextureId tex) const override { return mInner.TextureSize(tex); }
    int Render(const DrawList& list, Color clear) override {
        // Textures are still made and filled as they would be; only the drawing of the skipped frames is left out.
        if (drawEvery > 1 && mSkipped++ % drawEvery != 0) return mLastCalls;
        auto started = Steady::now();
        int calls = mLastCalls = mInner.Render(list, clear);
        renderMs += Ms(Steady::now() - started);
        drawCalls = std::max(drawCalls, calls);
        last = &list;
        lastClear = clear;
        return calls;
    }
    std::vector<uint8_t> ReadPixels(int& w, int& h) override { return mInner.ReadPixels(w, h); }

    /// Draws the last list again, straight, and gives how long that took.
    double RenderLastAgain() {
        if (!last) return 0;
        auto started = Steady::now();
        mInner.Render(*last, lastClear);
        return Ms(Steady::now() - started);
    }

    double renderMs = 0;
    int drawCalls = 0;
    int drawEvery = 1; // hand over one frame in this many
    const DrawList* last = nullptr;
    Color lastClear;

private:
    IRenderer& mInner;
    int mSkipped = 0;
    int mLastCalls = 0;
};

enum class Phase { Other, Opening, Lobby, Spinning };

/// A frame's length and its engine phases.
struct Sample {
    double ms = 0;
    std::array<double, profile::kPhases> phases{};
};

/// The sample at the p-th fraction of the sorted lengths.
Sample AtPercentile(std::vector<Sample> samples, double p) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    size_t at = static_cast<size_t>(std::llround(p * static_cast<double>(samples.size() - 1)));
    return samples[std::min(at, samples.size() - 1)];
}

/// `NAME_PHASE_ms` for each phase of the sample, and `NAME_other_ms` for what no phase took.
void PrintPhases(const char* name, const Sample& s) {
    double phases = 0;
    for (size_t i = 0; i < profile::kPhases; ++i) {
        phases += s.phases[i];
        std::printf("%s_%s_ms %.2f ms\n", name, profile::Name(static_cast<profile::Phase>(i)), s.phases[i]);
    }
    std::printf("%s_other_ms %.2f ms\n", name, s.ms - phases);
}

struct Figures {
    double firstFrameMs = 0;
    Sample sceneSwitch; // the longest opening frame
    std::vector<Sample> lobbyCpu, spinCpu;
    std::vector<double> spinFrame, spinFloor;
    int drawCalls = 0;
};

// A spin of the growth loop. One with anticipation or a big win keeps the stop button up for longer: wait for the
// spin button's return.
constexpr const char* kQuickSpinTap = "tap Spin\n";
constexpr int kQuickSpinFrames = 90; // 1.5 s of game time, however long they take on the clock
constexpr const char* kQuickSpinEnd = "until view Spin\n";

class Road {
public:
    Road(Driver& driver, TimingRenderer& timing) : mDriver(driver), mTiming(timing) {}

    void Observe(double seconds, bool drew) {
        const double frameMs = seconds * 1000.0;
        const double cpuMs = frameMs - mTiming.renderMs;
        if (!mSawFirst) {
            mSawFirst = true;
            figures.firstFrameMs = Ms(Steady::now() - kMainStarted);
        }
        switch (phase) {
        case Phase::Opening:
            if (frameMs > figures.sceneSwitch.ms) {
                figures.sceneSwitch = {frameMs, profile::Totals()};
            }
            break;
        case Phase::Lobby:
            figures.lobbyCpu.push_back(CpuSample(cpuMs));
            break;
        case Phase::Spinning:
            figures.spinCpu.push_back(CpuSample(cpuMs));
            if (drew) {
                figures.spinFrame.push_back(frameMs);
                figures.spinFloor.push_back(mTiming.RenderLastAgain());
            }
            break;
        case Phase::Other:
            break;
        }
        if (phase == Phase::Lobby || phase == Phase::Spinning)
            figures.drawCalls = std::max(figures.drawCalls, mTiming.drawCalls);
        mTiming.renderMs = 0;
        mTiming.drawCalls = 0;
        profile::Reset();
    }

    /// The frame without the renderer, with its phases (the renderer's own left out).
    static Sample CpuSample(double cpuMs) {
        Sample s{cpuMs, profile::Totals()};
        s.phases[static_cast<size_t>(profile::Phase::Render)] = 0;
        return s;
    }

    /// Plays a spin of the growth loop: tap, let the reels run for their game time, wait for them to stop.
    bool QuickSpin(std::string& why) {
        if (!Play(Phase::Other, kQuickSpinTap, why)) return false;
        for (int i = 0; i < kQuickSpinFrames; ++i)
            mDriver.GetClient().Frame();
        return Play(Phase::Other, kQuickSpinEnd, why);
    }

    /// Plays the steps; false with the failing step's reason.
    bool Play(Phase during, const std::string& steps, std::string& why) {
        phase = during;
        Journey journey = Journey::Parse(steps, "road");
        for (const auto& step : journey.Steps())
            if (!mDriver.RunStep(step, why)) {
                why.insert(0, step.source + ": ");
                return false;
            }
        phase = Phase::Other;
        return true;
    }

    /// A drag across the middle of the window, as the window would deliver it, one move a frame; then it coasts.
    void Scroll(Vec2 by, int coastFrames) {
        phase = Phase::Lobby;
        Client& client = mDriver.GetClient();
        Ui& ui = client.GetEngine().GetUi();
        const Vec2 from{kWindow.x / 2.0f, kWindow.y / 2.0f};
        auto send = [&](InputEvent::Type type, Vec2 at) {
            InputEvent e;
            e.type = type;
            e.pos = at;
            ui.HandleEvent(e);
        };
        send(InputEvent::Type::PointerMove, from);
        send(InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= kDragFrames; ++i) {
            send(InputEvent::Type::PointerMove, from + by * (static_cast<float>(i) / kDragFrames));
            client.Frame();
        }
        send(InputEvent::Type::PointerUp, from + by);
        for (int i = 0; i < coastFrames; ++i)
            client.Frame();
        phase = Phase::Other;
    }

    static constexpr Vec2 kWindow{1334, 750};
    static constexpr int kDragFrames = 12;
    Phase phase = Phase::Other;
    Figures figures;

private:
    Driver& mDriver;
    TimingRenderer& mTiming;
    bool mSawFirst = false;
};

constexpr const char* kSignIn = "until view PlayButton\ntap PlayButton\nuntil view GuestButton\ntap GuestButton\n"
                                "until text Top Games\nuntil view GameTile\nuntil view CoachMark\ntap SkipButton\n";
constexpr const char* kOpenMachine = "tap Picture\nuntil view GameTypePopup\ntap Classic\nuntil view Spin\nwait 1\n";
constexpr const char* kSpin = "tap Spin\nwait 2.5\n";
constexpr const char* kBackToLobby = "tap Lobby\nuntil view GameTile\nwait 0.5\n";

int Fail(const std::string& why) {
    std::fprintf(stderr, "bench_road: %s\n", why.c_str());
    return 1;
}

int Main() {
    log::SetMinimum(LogLevel::Error); // the figures, not the game's chatter
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const fs::path folder = fs::temp_directory_path() / ("halvern-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    std::string why;
    BackendProcess backend;
    if (!backend.Start(bin / BackendProcess::kProgram, folder / "backend", why)) return Fail(why);

    ClientSetup setup;
    setup.assets = HALVERN_ASSETS;
    setup.dataDir = folder / "client";
    setup.server = backend.Url();
    setup.frameTime = true;
    Driver driver(setup);
    driver.print = [](const std::string&) {};
    TimingRenderer* timing = nullptr;
    std::unique_ptr<TimingRenderer> owned;
    std::unique_ptr<Road> road;
    if (!driver.Start(why)) return Fail(why);
    Client& client = driver.GetClient();
    owned = std::make_unique<TimingRenderer>(client.Renderer());
    timing = owned.get();
    client.GetEngine().GetUi().SetTargets(&client.Window(), timing);
    road = std::make_unique<Road>(driver, *timing);
    profile::Enable(true);
    profile::Reset();
    client.frameObserver = [&road](double seconds, bool drew) { road->Observe(seconds, drew); };

    if (!road->Play(Phase::Opening, kSignIn, why)) return Fail(why);
    // Up and down the rows, and along one row, several times: the list pages and recycles as it goes.
    constexpr int kCoast = 48;
    for (int i = 0; i < 4; ++i) {
        road->Scroll({0, -300}, kCoast);
        road->Scroll({0, 300}, kCoast);
        road->Scroll({-500, 0}, kCoast);
        road->Scroll({500, 0}, kCoast);
    }
    if (!road->Play(Phase::Opening, kOpenMachine, why)) return Fail(why);
    for (int i = 0; i < 5; ++i)
        if (!road->Play(Phase::Spinning, kSpin, why)) return Fail(why);
    if (!road->Play(Phase::Opening, kBackToLobby, why)) return Fail(why);
    const double peak = PeakMb();

    const auto& f = road->figures;
    std::printf("first_frame_ms %.1f ms\n", f.firstFrameMs);
    std::printf("scene_switch_ms %.1f ms\n", f.sceneSwitch.ms);
    PrintPhases("scene_switch", f.sceneSwitch);
    const Sample lobby = AtPercentile(f.lobbyCpu, 0.99), spin = AtPercentile(f.spinCpu, 0.99);
    std::printf("lobby_cpu_p99_ms %.2f ms\n", lobby.ms);
    PrintPhases("lobby_cpu_p99", lobby);
    std::printf("spin_cpu_p99_ms %.2f ms\n", spin.ms);
    PrintPhases("spin_cpu_p99", spin);
    std::printf("lobby_cpu_p50_ms %.2f ms\n", AtPercentile(f.lobbyCpu, 0.5).ms);
    std::printf("spin_cpu_p50_ms %.2f ms\n", AtPercentile(f.spinCpu, 0.5).ms);
    const double floor = Percentile(f.spinFloor, 0.5);
    std::printf("frame_vs_floor %.2f ratio\n", floor > 0 ? Percentile(f.spinFrame, 0.5) / floor : 0.0);
    std::printf("draw_calls %d count\n", f.drawCalls);
    std::fflush(stdout);

    // Growth: what stays behind after many more spins and scene changes, measured from a warmed-up lobby. The
    // software rasteriser would take most of an hour to draw every frame of this loop on a busy machine, and what
    // it holds for a frame is let go when the frame is done: so it draws one frame in BENCH_DRAW_EVERY (4), and the
    // spins run on game time rather than waiting for the clock.
    timing->drawEvery = std::max(1, EnvInt("BENCH_DRAW_EVERY", 4));
    const auto loopStarted = Steady::now();
    const double before = ResidentMb();
    const int spins = EnvInt("BENCH_SPINS", 1000), switches = EnvInt("BENCH_SWITCHES", 100);
    int spun = 0;
    for (int change = 0; change < switches; change += 2) {
        if (!road->Play(Phase::Other, kOpenMachine, why)) return Fail(why);
        const int share = (spins - spun) / std::max(1, (switches - change) / 2);
        for (int i = 0; i < share; ++i, ++spun)
            if (!road->QuickSpin(why)) return Fail(why);
        if (!road->Play(Phase::Other, kBackToLobby, why)) return Fail(why);
    }
    const double after = ResidentMb();

    std::printf("peak_rss_mb %.1f MB\n", std::max(peak, PeakMb()));
    std::printf("growth_mb %.1f MB\n", after - before);
    std::printf("growth_loop_s %.0f s\n", Ms(Steady::now() - loopStarted) / 1000.0);
    std::fflush(stdout);
    client.frameObserver = nullptr;
    client.GetEngine().GetUi().SetTargets(&client.Window(), &client.Renderer());
    road.reset();
    fs::remove_all(folder);
    return 0;
}

} // namespace
} // namespace hv

int main() {
    // The road is measured offscreen unless a display is asked for.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return hv::Main();
}
