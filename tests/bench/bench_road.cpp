// The player's road, measured: the real client against a local back end, offscreen. From the first frame through a
// guest sign-in, scrolling the lobby, collecting the hourly bonus, each reel machine (five by four, three by three,
// one line) with a few spins and the web game (its page is not loaded: there is no browser, but the client's side
// of it runs), then many further spins and scene changes over the same screens.
// The back end is started first; the client then runs in a process of its own, started by this one, so that
// `first_frame_ms` runs from that process's start.
// Prints one `name value unit` line a figure:
//   first_frame_ms     the client process's start to the end of the first frame it drew
//   switch_ms_ROAD     each road from one screen to another: lobby (the sign-in to the lobby), machine_5x4,
//                      machine_3x3, machine_3x1 and web_game (the lobby to each), lobby_again (back from one): from
//                      the tap that leaves the screen to the end of the first frame drawn with the new screen whole
//                      (shown, and nothing of its opening still on its way: see Road::Settle); the slowest of the
//                      road's runs; switch_ms_max the slowest road
//   switch_frames_ROAD  the same in logic frames, at 60 a second
//   switch_frame_max_ms_ROAD, switch_frame_max_ms  the longest frame of those switches
//   opening_frame_max_ms  the longest frame of any switch
//   opening_frame_max_PHASE_ms   that frame by engine phase (instantiate, decode, vector, upload, layout, glyphs,
//                      draw_list, render: drawing it)
//   opening_frame_max_step_NAME_ms  the slowest steps of that frame outside the phases: a component's step or
//                      task (Type_OnFrame, Type_task_name), scene_loading, network, plugin_messages
//   opening_frame_max_other_ms   the rest
//   opening_frame_max_thread_cpu_ms  the main thread's processor time in that frame: its length less this is
//                      waiting, for the rasteriser, for the disk or for a turn on a busy machine
//   opening_frame_busiest_thread_cpu_ms  the most main-thread processor time of any opening frame
//   opening_frame_max_SCREEN_ms  the longest frame of each screen's switches
//   opening_settle_frames  the most frames an opening took to settle after it showed
//   opening_unsettled  openings that had not settled within the bound (kSettleFrames and kSettleWall)
//   lobby_main_cpu_p99_ms  the 99th percentile of the main thread's processor time in a frame while the lobby
//                      scrolls, the renderer's work on that thread included, over kScrollRounds rounds of drags
//                      (a minute of frames); lobby_main_cpu_p50_ms its median
//   spin_main_cpu_p99_ms, spin_main_cpu_p50_ms  the same while the reels spin (kRoadSpins a machine: a minute)
//   lobby_client_cpu_p99_ms, spin_client_cpu_p99_ms  the same without drawing
//   lobby_main_cpu_frames, spin_main_cpu_frames  the frames behind them
//   lobby_frame_less_render_p99_ms, spin_...  the frame's wall time less the renderer's, at the 99th
//                      percentile (what the older cpu figures were), with its phases and steps
//                      (..._PHASE_ms, ..._step_NAME_ms, ..._other_ms) and, of that frame without drawing, the main
//                      thread's processor time and how often the scheduler took the processor from it
//                      (..._thread_cpu_ms, ..._preempted) and it gave it up to wait (..._waited)
//   lobby_frame_less_render_p50_ms, spin_frame_less_render_p50_ms  their medians
//   drawn_screens_lobby, drawn_screens_spin  the area of the triangles drawn in a frame, each within its clip and
//                      the window, in windows (layers over each other count each), median while scrolling and
//                      spinning; drawn_screens_max the most of any drawn frame on the lobby or a machine
// With BENCH_FIRST_FRAME_ONLY set, the client stops after its first frame and only first_frame_ms is printed.
// With BENCH_PROFILE_CLOCK=thread the phases and steps are the main thread's processor time instead of the clock's;
// with BENCH_OPENING_FRAMES set, every opening frame is listed on stderr.
//   frame_vs_floor     a whole spinning frame against handing the same draw list straight to the renderer
// Against the plain SDL program beside the bench (sdl_floor.cpp), in rounds, median of the rounds' ratios:
//   first_frame_vs_sdl  the client process's first frame alone against the floor's first frame, started in turn
//   frame_vs_sdl_lobby, frame_vs_sdl_spin  the client's whole frames around one it drew while the lobby scrolls
//                      and while the reels spin, against the floor drawing that frame again (its geometry and
//                      the pixels of its textures); frame_vs_sdl the larger
//   peak_rss_vs_sdl    peak_rss_mb against the floor's peak holding as many textures of the same sizes as the
//                      client held at its most
//   draw_calls         the most draw calls in one frame of the road on the lobby or a machine: scrolling,
//                      spinning, idle, opening, pop-ups and the bonus's fly-in alike
//   peak_rss_mb        the most memory the client process held over the road and the loop after it
//   growth_mb          what it holds more after BENCH_SPINS further spins (1,000) and BENCH_SWITCHES scene changes
//                      (100), made over the machines and the web game in turn
//   growth_spins, growth_scene_changes  what that loop made
//   heap_growth_kb_per_1000_spins  what the allocator's live blocks (mallinfo2) grew by from the end of the loop's
//                      first round of visits (each screen seen once) to its end, for each 1,000 spins of that
//                      stretch (heap_growth_spins of them, with their scene changes)
//   growth_loop_s      how long that loop took
//   growth_heap_in_use_mb, growth_heap_held_free_mb  of growth_mb's loop: what the allocator's live blocks grew by,
//                      and what it holds free more than before
//   loop_CACHE_before, loop_CACHE_after  what the caches a road fills held before and after that loop: text
//                      layouts, glyphs, glyph pages, pictures made
// A figure with no samples behind it is not printed: the bench names it on stderr and ends with a failure.
//   see_all_10000_vs_100   opening See all on a category of 10,000 games against one of 100: from the tap until
//                      the first frame drawn with the grid laid out (median of the rounds' ratios)
//   search_10000_vs_100    the same for a search within that See all that finds 10,000 games against 100
//   see_all_10000_frame_max_ms  the longest frame of opening, searching and scrolling the 10,000
//   list_10000_vs_100  a scrolling frame of that See all, 10,000 games against 100, down from the top and up from
//                      the end at the same speed (median frame, median of the rounds' ratios)
//   see_all_10000_mb   the heap (the allocator's count) taken while the 10,000 are open, scrolled and searched,
//                      less that of the 100; see_all_10000_kept_mb what stays taken once both pop-ups closed
// BENCH_SEE_ALL_ROUNDS (3) sets the rounds of those, 0 leaves them out; BENCH_SEE_ALL_ONLY=1 measures only them,
// right after the sign-in.
// To see what a figure comes from: BENCH_DUMP_OVER=N lists the batches of every frame of more than N draw calls,
// and BENCH_GROWTH_TRACE=1 prints the memory and the caches after each visit of the growth loop, both on stderr.
#include "FloorProgram.h"
#include "HeapCount.h"
#include "SeeAllRound.h"
#include "devtools/drive/BackendProcess.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Journey.h"
#include "devtools/launch/ForwardingRenderer.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/FrameProfile.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/widgets/DrawServices.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace hv {
namespace {

using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

// What the measuring process hands the client process it starts.
constexpr const char* kServerVariable = "HALVERN_BENCH_SERVER";
constexpr const char* kFolderVariable = "HALVERN_BENCH_FOLDER";
constexpr const char* kSpawnedVariable = "HALVERN_BENCH_SPAWNED_NS"; // the steady clock when it was started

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

/// The processor time the calling thread has used: a frame's share of it is what the client worked in that frame,
/// without the time it waited for the rasteriser or for a turn on a busy machine.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// How often the calling thread has lost the processor: taken by the scheduler, or given up to wait.
struct Switches {
    long preempted = 0, waited = 0;
};
Switches SwitchesNow() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nivcsw, usage.ru_nvcsw};
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

using bench::Heap;
using bench::HeapNow;

/// How much the caches that a road fills hold.
struct Caches {
    size_t textLayouts = 0, glyphs = 0, glyphPages = 0, pictures = 0;
};
Caches CachesNow() {
    DrawServices* draw = DrawServices::Current();
    if (!draw) return {};
    return {draw->Text().CachedCount(), draw->Glyphs().CachedCount(), static_cast<size_t>(draw->Glyphs().PageCount()),
            draw->Sprites().MadeCount()};
}

/// With BENCH_GROWTH_TRACE set, a line on stderr after each visit of the growth loop: how the memory and the
/// caches stand against the loop's start, to tell a cache filling once from a slope.
void TraceGrowth(int visit, int spun, double residentBefore, const Heap& heapBefore) {
    const Heap heap = HeapNow();
    const Caches caches = CachesNow();
    std::fprintf(stderr,
                 "growth visit %d spins %d resident %+.2f MB in_use %+.2f MB held_free %+.2f MB text_layouts %zu "
                 "glyphs %zu pictures %zu\n",
                 visit + 1, spun, ResidentMb() - residentBefore, heap.inUseMb - heapBefore.inUseMb,
                 heap.freeMb - heapBefore.freeMb, caches.textLayouts, caches.glyphs, caches.pictures);
}

/// The value at the p-th fraction of the values sorted by `length`.
template <class T, class Length> T AtPercentile(std::vector<T> values, double p, Length length) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end(), [&](const T& a, const T& b) { return length(a) < length(b); });
    size_t at = static_cast<size_t>(std::llround(p * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

double AtPercentile(std::vector<double> values, double p) {
    return AtPercentile(std::move(values), p, [](double v) { return v; });
}

/// Stands between the engine and the real renderer: times each hand-over and keeps the last list, so that the
/// same vertices can be drawn again on their own.
class TimingRenderer final : public ForwardingRenderer {
public:
    using ForwardingRenderer::ForwardingRenderer;
    int Render(const DrawList& list, Color clear) override {
        // Textures are still made and filled as they would be; only the drawing of the skipped frames is left out.
        if (drawEvery > 1 && mSkipped++ % drawEvery != 0) return mLastCalls;
        auto started = Steady::now();
        const double cpuBefore = ThreadCpuMs();
        const Switches before = SwitchesNow();
        int calls = mLastCalls = Inner().Render(list, clear);
        renderMs += Ms(Steady::now() - started);
        renderThreadCpuMs += ThreadCpuMs() - cpuBefore;
        const Switches after = SwitchesNow();
        renderSwitches.preempted += after.preempted - before.preempted;
        renderSwitches.waited += after.waited - before.waited;
        if (dumpOver > 0 && calls > dumpOver) Dump(list, calls);
        drawCalls = std::max(drawCalls, calls);
        last = &list;
        lastClear = clear;
        return calls;
    }

    /// Draws the last list again, straight, and gives how long that took.
    double RenderLastAgain() {
        if (!last) return 0;
        auto started = Steady::now();
        Inner().Render(*last, lastClear);
        return Ms(Steady::now() - started);
    }

    /// With BENCH_DUMP_OVER=N, each frame of more than N draw calls is listed on stderr, batch by batch, to find
    /// what keeps them apart (texture, clip, what lies between).
    void Dump(const DrawList& list, int calls) const {
        std::fprintf(stderr, "frame of %d calls on %s\n", calls, scene.c_str());
        for (const DrawBatch& b : list.Batches())
            std::fprintf(stderr, "  tex=%u clip=%d (%.0f,%.0f %.0fx%.0f) bounds=(%.0f,%.0f %.0fx%.0f) idx=%u\n",
                         b.texture, b.clipped, b.clip.x, b.clip.y, b.clip.w, b.clip.h, b.bounds.x, b.bounds.y,
                         b.bounds.w, b.bounds.h, b.indexCount);
    }
    int dumpOver = EnvInt("BENCH_DUMP_OVER", 0);
    std::string scene; // what shows, for the dump
    double renderMs = 0;
    double renderThreadCpuMs = 0; // the main thread's processor time in those hand-overs
    Switches renderSwitches;      // and its switches in them
    int drawCalls = 0;
    int drawEvery = 1; // hand over one frame in this many
    const DrawList* last = nullptr;
    Color lastClear;

private:
    int mSkipped = 0;
    int mLastCalls = 0;
};

/// The area of triangle abc that lies within `r`: the triangle clipped to each edge of the rectangle in turn.
double AreaWithin(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& r) {
    std::vector<Vec2> poly{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}, next;
    const float edges[4] = {r.x, r.y, r.x + r.w, r.y + r.h};
    for (int e = 0; e < 4 && !poly.empty(); ++e) {
        const bool vertical = e % 2 == 0, low = e < 2;
        auto inside = [&](Vec2 p) {
            return low ? (vertical ? p.x : p.y) >= edges[e] : (vertical ? p.x : p.y) <= edges[e];
        };
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
            if (inside(p)) next.push_back(p);
            if (inside(p) != inside(q)) {
                const float pv = vertical ? p.x : p.y, qv = vertical ? q.x : q.y;
                const float t = (edges[e] - pv) / (qv - pv);
                next.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        std::swap(poly, next);
    }
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

/// The pixels the list's triangles cover, each within its batch's clip and the window, in windows: a software
/// renderer's cost is its pixels, and overlapping layers count each time.
double ScreensDrawn(const DrawList& list, Vec2i window) {
    const Rect screen{0, 0, static_cast<float>(window.x), static_cast<float>(window.y)};
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    double area = 0;
    for (const DrawBatch& b : list.Batches()) {
        Rect clip = screen;
        if (b.clipped) {
            const float x0 = std::max(clip.x, b.clip.x), y0 = std::max(clip.y, b.clip.y);
            const float x1 = std::min(clip.x + clip.w, b.clip.x + b.clip.w);
            const float y1 = std::min(clip.y + clip.h, b.clip.y + b.clip.h);
            clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
            auto at = [&](uint32_t k) { return v[b.firstVertex + static_cast<uint32_t>(idx[k])]; };
            area += AreaWithin(at(i), at(i + 1), at(i + 2), clip);
        }
    }
    return area / (screen.w * screen.h);
}

enum class Phase { Other, Opening, Lobby, Spinning };

/// A step outside the phases, named for printing.
struct StepSample {
    std::string name;
    double ms = 0;
};

/// A frame's length, its engine phases and the steps that took time outside them.
struct Sample {
    double ms = 0;
    double threadCpuMs = 0; // the main thread's processor time in the frame
    double clientCpuMs = 0; // the same without drawing
    Switches switches;      // the main thread's, without drawing
    std::array<double, profile::kPhases> phases{};
    std::vector<StepSample> steps; // the slowest first
};

/// "hv::lobby::LobbyTiles" is "LobbyTiles".
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* made = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && made ? made : type.name();
    std::free(made); // NOLINT(cppcoreguidelines-no-malloc): the demangler's own buffer
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

/// A step's printable name: letters, digits and underscores.
std::string StepName(const profile::StepCost& step) {
    std::string name = step.type ? TypeName(*step.type) + "_" + step.step : step.step;
    if (!step.task.empty()) name += "_" + step.task;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

/// The frame's profile so far: phases, and the steps of at least kStepFloorMs (the others stay in `other`).
Sample Profiled(double ms) {
    constexpr double kStepFloorMs = 0.05;
    Sample s{ms, 0, 0, {}, profile::Totals(), {}};
    for (const auto& step : profile::Steps())
        if (step.ms >= kStepFloorMs) s.steps.push_back({StepName(step), step.ms});
    std::sort(s.steps.begin(), s.steps.end(), [](const StepSample& a, const StepSample& b) { return a.ms > b.ms; });
    return s;
}

/// `NAME_PHASE_ms` for each phase of the sample, `NAME_step_STEP_ms` for its slowest steps, and `NAME_other_ms`
/// for what none of them took.
void PrintPhases(const char* name, const Sample& s) {
    constexpr size_t kStepsShown = 5;
    double counted = 0;
    for (size_t i = 0; i < profile::kPhases; ++i) {
        counted += s.phases[i];
        std::printf("%s_%s_ms %.2f ms\n", name, profile::Name(static_cast<profile::Phase>(i)), s.phases[i]);
    }
    for (size_t i = 0; i < s.steps.size() && i < kStepsShown; ++i) {
        counted += s.steps[i].ms;
        std::printf("%s_step_%s_ms %.2f ms\n", name, s.steps[i].name.c_str(), s.steps[i].ms);
    }
    std::printf("%s_other_ms %.2f ms\n", name, std::max(0.0, s.ms - counted));
}

/// Of one frame without drawing: the main thread's processor time, and how often it lost the processor. A frame
/// much longer than its processor time, with switches, waited rather than worked.
void PrintHeldBack(const char* name, const Sample& s) {
    std::printf("%s_thread_cpu_ms %.2f ms\n", name, s.clientCpuMs);
    std::printf("%s_preempted %ld count\n", name, s.switches.preempted);
    std::printf("%s_waited %ld count\n", name, s.switches.waited);
}

/// With BENCH_OPENING_FRAMES set, each opening frame on stderr: its screen, length, the main thread's processor time
/// and its phases and steps, for finding which frame of an opening does what.
void TraceOpeningFrame(const std::string& screen, double frameMs, double threadCpuMs) {
    static const bool on = std::getenv("BENCH_OPENING_FRAMES") != nullptr;
    if (!on) return;
    Sample s = Profiled(frameMs);
    s.threadCpuMs = threadCpuMs;
    std::fprintf(stderr, "opening %s %.1f ms cpu %.1f ms:", screen.c_str(), s.ms, s.threadCpuMs);
    for (size_t i = 0; i < profile::kPhases; ++i)
        if (s.phases[i] >= 0.1)
            std::fprintf(stderr, " %s %.1f", profile::Name(static_cast<profile::Phase>(i)), s.phases[i]);
    for (const auto& step : s.steps)
        if (step.ms >= 0.1) std::fprintf(stderr, " %s %.1f", step.name.c_str(), step.ms);
    std::fprintf(stderr, "\n");
}

/// `NAME_main_cpu_p99_ms`: the 99th percentile of the main thread's processor time in these frames, drawing
/// included (the renderer's part of it on this thread): what the frames worked, whatever the machine's load. Also
/// its median, the same without drawing, and how many frames it covers.
void PrintMainCpu(const char* name, const std::vector<Sample>& frames) {
    const auto main = [](const Sample& s) { return s.threadCpuMs; };
    std::printf("%s_main_cpu_p99_ms %.2f ms\n", name, AtPercentile(frames, 0.99, main).threadCpuMs);
    std::printf("%s_main_cpu_p50_ms %.2f ms\n", name, AtPercentile(frames, 0.5, main).threadCpuMs);
    const Sample client = AtPercentile(frames, 0.99, [](const Sample& s) { return s.clientCpuMs; });
    std::printf("%s_client_cpu_p99_ms %.2f ms\n", name, client.clientCpuMs);
    std::printf("%s_main_cpu_frames %zu count\n", name, frames.size());
}

/// A road from one screen to another: from the tap that leaves the screen to the first frame drawn with the new one
/// whole (shown and settled: no picture, transfer or task of its opening still on its way).
struct Switch {
    std::string road;
    double ms = 0;         // wall time
    int frames = 0;        // logic frames, at 60 a second
    double frameMaxMs = 0; // its longest frame
};

/// Where the steps after the last tap of `steps` begin: the tap is what leaves the screen.
size_t AfterLastTap(const std::string& steps) {
    size_t tap = steps.rfind("tap ");
    while (tap != std::string::npos && tap > 0 && steps[tap - 1] != '\n')
        tap = steps.rfind("tap ", tap - 1);
    if (tap == std::string::npos) return 0;
    const size_t end = steps.find('\n', tap);
    return end == std::string::npos ? steps.size() : end + 1;
}

struct Figures {
    double firstFrameMs = 0;
    Sample sceneSwitch;                                   // the longest opening frame
    double busiestOpeningCpuMs = 0;                       // the most main-thread processor time of an opening frame
    std::vector<std::pair<std::string, double>> openings; // the longest frame of each screen's openings
    std::vector<Sample> lobbyCpu, spinCpu;
    std::vector<double> spinFrame, spinFloor;
    int drawCalls = -1; // none counted yet
    int settleFrames = 0, unsettled = 0;
    std::vector<Switch> switches;                  // the slowest switch of each road
    std::vector<double> lobbyScreens, spinScreens; // the area drawn in each drawn frame, in windows
    double mostScreens = 0;                        // of any drawn frame on the lobby or a machine
    std::vector<bench::LiveTexture> mostTextures;  // the textures alive when they took the most pixels
};

/// A round against the floor program: the client's drawn frames around the one written out for the floor to draw
/// again, which show much the same (the list moving, the reels turning).
struct FloorRound {
    static constexpr size_t kAround = 5; // drawn frames kept on each side of the one written out
    std::vector<double> framesMs;
    size_t recordAt = 0; // the drawn frame written out, counting from 1
    size_t drawn = 0;    // so far
    fs::path file;
    bool written = false;
};

// A spin of the growth loop. One with anticipation or a big win keeps the stop button up for longer: wait for the
// spin button's return.
constexpr const char* kQuickSpinTap = "tap Spin\n";
constexpr int kQuickSpinFrames = 90; // 1.5 s of game time, however long they take on the clock
constexpr const char* kQuickSpinEnd = "until view Spin\n";

class Road {
public:
    Road(Driver& driver, TimingRenderer& timing, Steady::time_point started)
        : mDriver(driver), mTiming(timing), mStarted(started) {}

    void Observe(double seconds, bool drew) {
        const double frameMs = seconds * 1000.0;
        const double cpuMs = frameMs - mTiming.renderMs;
        const double threadNow = ThreadCpuMs(), threadCpu = threadNow - mThreadCpuBefore;
        mThreadCpuBefore = threadNow;
        const Switches switchesNow = SwitchesNow();
        const Switches clientSwitches{switchesNow.preempted - mSwitchesBefore.preempted -
                                          mTiming.renderSwitches.preempted,
                                      switchesNow.waited - mSwitchesBefore.waited - mTiming.renderSwitches.waited};
        mSwitchesBefore = switchesNow;
        const double clientCpu = threadCpu - mTiming.renderThreadCpuMs;
        if (!mSawFirst && drew) {
            mSawFirst = true;
            figures.firstFrameMs = Ms(Steady::now() - mStarted);
        }
        if (mSwitching) {
            ++mSwitch.frames;
            mSwitch.frameMaxMs = std::max(mSwitch.frameMaxMs, frameMs);
            if (drew) {
                mLastDrawn = Steady::now();
                mLastDrawnFrame = mSwitch.frames;
            }
        }
        switch (phase) {
        case Phase::Opening: {
            TraceOpeningFrame(opening, frameMs, threadCpu);
            if (frameMs > figures.sceneSwitch.ms) {
                figures.sceneSwitch = Profiled(frameMs);
                figures.sceneSwitch.threadCpuMs = threadCpu;
            }
            figures.busiestOpeningCpuMs = std::max(figures.busiestOpeningCpuMs, threadCpu);
            auto it = std::find_if(figures.openings.begin(), figures.openings.end(),
                                   [&](const auto& o) { return o.first == opening; });
            if (it == figures.openings.end())
                figures.openings.emplace_back(opening, frameMs);
            else
                it->second = std::max(it->second, frameMs);
            break;
        }
        case Phase::Lobby:
            figures.lobbyCpu.push_back(CpuSample(cpuMs, threadCpu, clientCpu, clientSwitches));
            break;
        case Phase::Spinning:
            figures.spinCpu.push_back(CpuSample(cpuMs, threadCpu, clientCpu, clientSwitches));
            if (drew) {
                figures.spinFrame.push_back(frameMs);
                figures.spinFloor.push_back(mTiming.RenderLastAgain());
            }
            break;
        case Phase::Other:
            break;
        }
        if (drew) Floor(frameMs);
        if (drew && countDrawCalls && OnLobbyOrMachine()) {
            figures.drawCalls = std::max(figures.drawCalls, mTiming.drawCalls);
            if (mTiming.last) {
                const double screens =
                    ScreensDrawn(*mTiming.last, mDriver.GetClient().GetEngine().GetUi().ScreenPixels());
                figures.mostScreens = std::max(figures.mostScreens, screens);
                if (phase == Phase::Lobby) figures.lobbyScreens.push_back(screens);
                if (phase == Phase::Spinning) figures.spinScreens.push_back(screens);
            }
        }
        // What the bench itself did here (drawing a spinning frame again for the floor) is no frame's.
        mThreadCpuBefore = ThreadCpuMs();
        mSwitchesBefore = SwitchesNow();
        mTiming.renderMs = 0;
        mTiming.renderThreadCpuMs = 0;
        mTiming.renderSwitches = {};
        mTiming.drawCalls = 0;
        if (mTiming.dumpOver > 0)
            mTiming.scene = mDriver.GetClient().GetEngine().GetScenes().Current() +
                            (phase == Phase::Opening ? " opening " + opening : "");
        profile::Reset();
    }

    /// The frame without the renderer, with its phases (the renderer's own left out), and the main thread's
    /// processor time in the whole frame.
    static Sample CpuSample(double cpuMs, double threadCpuMs, double clientCpuMs, Switches switches) {
        Sample s = Profiled(cpuMs);
        s.threadCpuMs = threadCpuMs;
        s.clientCpuMs = clientCpuMs;
        s.switches = switches;
        s.phases[static_cast<size_t>(profile::Phase::Render)] = 0;
        return s;
    }

    /// Keeps what the floor program needs of a drawn frame: its length and, at the round's chosen frame, the frame
    /// itself; and, now and then, the textures alive, when they are the most so far.
    void Floor(double frameMs) {
        constexpr int kTexturesEvery = 30; // drawn frames between two looks at the textures alive
        IRenderer& renderer = mDriver.GetClient().Renderer();
        if (++mDrawnFrames % kTexturesEvery == 0) {
            auto live = bench::LiveTextures(renderer);
            if (bench::Pixels(live) > bench::Pixels(figures.mostTextures)) figures.mostTextures = std::move(live);
        }
        if (!floorRound) return;
        const size_t at = ++floorRound->drawn;
        if (at + FloorRound::kAround >= floorRound->recordAt && at <= floorRound->recordAt + FloorRound::kAround)
            floorRound->framesMs.push_back(frameMs);
        if (at == floorRound->recordAt && mTiming.last)
            floorRound->written = bench::WriteFrame(floorRound->file, *mTiming.last, mTiming.lastClear,
                                                    mDriver.GetClient().GetEngine().GetUi().ScreenPixels(), renderer);
    }

    /// Whether the scene showing is the lobby or one of the reel machines.
    bool OnLobbyOrMachine() {
        const std::string& scene = mDriver.GetClient().GetEngine().GetScenes().Current();
        return scene == "JXP_Lobby" || scene.starts_with("SlotMachine_");
    }

    /// Whether nothing the screen asked for is still on its way: no picture being rasterised or decoded, no
    /// transfer open, and the same tasks running as in the frame before (so none of the opening's has just started
    /// or ended).
    bool Quiet() {
        Client& client = mDriver.GetClient();
        const size_t tasks = client.GetEngine().GetScheduler().Count();
        const bool sameTasks = tasks == mTasksBefore;
        mTasksBefore = tasks;
        DrawServices* draw = DrawServices::Current();
        const bool pictures = draw && draw->Sprites().Busy();
        return sameTasks && !pictures && client.Http().Pending() == 0;
    }

    /// After a screen showed, plays frames as part of its opening until it has settled: kQuietFrames in a row
    /// quiet. Gives up once both kSettleFrames frames and kSettleWall of the clock have passed, and counts that.
    /// The switch ends with the first frame drawn once the screen is quiet, or, when none is drawn before it has
    /// settled, with the last one drawn before.
    void Settle() {
        Client& client = mDriver.GetClient();
        const auto started = Steady::now();
        mTasksBefore = client.GetEngine().GetScheduler().Count();
        int quiet = 0, frames = 0, whole = -1;
        std::optional<Switch> ended;
        Switch drawnBefore;
        while (quiet < kQuietFrames) {
            if (frames >= kSettleFrames && Steady::now() - started >= kSettleWall) {
                ++figures.unsettled;
                break;
            }
            client.Frame();
            ++frames;
            quiet = Quiet() ? quiet + 1 : 0;
            if (whole < 0 && quiet > 0) {
                whole = mSwitch.frames;
                drawnBefore = SwitchAt(mLastDrawn, mLastDrawnFrame);
            }
            if (whole >= 0 && !ended && mLastDrawnFrame >= whole) ended = SwitchAt(mLastDrawn, mLastDrawnFrame);
        }
        figures.settleFrames = std::max(figures.settleFrames, frames);
        if (mSwitching) EndSwitch(ended ? *ended : whole >= 0 ? drawnBefore : SwitchAt(mLastDrawn, mLastDrawnFrame));
    }

    void BeginSwitch() {
        mSwitching = true;
        mSwitch = {opening, 0, 0, 0};
        mSwitchStart = mLastDrawn = Steady::now();
        mLastDrawnFrame = 0;
    }

    /// The switch as it stood at the end of a frame drawn at `drawn`, the `frame`-th of it.
    Switch SwitchAt(Steady::time_point drawn, int frame) const {
        return {mSwitch.road, Ms(drawn - mSwitchStart), frame, mSwitch.frameMaxMs};
    }

    /// Keeps the slowest switch of each road.
    void EndSwitch(Switch done) {
        mSwitching = false;
        auto it = std::find_if(figures.switches.begin(), figures.switches.end(),
                               [&](const Switch& s) { return s.road == done.road; });
        if (it == figures.switches.end())
            figures.switches.push_back(done);
        else if (done.ms > it->ms)
            *it = done;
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

    /// Plays the steps that open a screen, then lets it settle, its frames measured under `screen`'s name from the
    /// last tap on (the frames before it, waiting for the button, are the old screen's).
    bool Open(const char* screen, const std::string& steps, std::string& why) {
        opening = screen;
        const size_t cut = AfterLastTap(steps);
        if (!Play(Phase::Other, steps.substr(0, cut), why)) return false;
        BeginSwitch();
        if (!Play(Phase::Opening, steps.substr(cut), why)) return false;
        phase = Phase::Opening;
        Settle();
        phase = Phase::Other;
        return true;
    }

    /// Plays the steps when the first of them would pass at once; true when they did not have to be played.
    bool PlayIfReady(const std::string& steps, std::string& why) {
        Journey journey = Journey::Parse(steps, "road");
        if (journey.Steps().empty() || !mDriver.Ready(journey.Steps().front())) return true;
        return Play(Phase::Other, steps, why);
    }

    /// A drag across the middle of the window, as the window would deliver it, one move a frame; then it coasts.
    void Scroll(Vec2 by, int coastFrames, Phase during = Phase::Lobby) {
        phase = during;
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
        for (size_t i = 1; i <= kDragFrames; ++i) {
            send(InputEvent::Type::PointerMove, from + by * (static_cast<float>(i) / static_cast<float>(kDragFrames)));
            client.Frame();
        }
        send(InputEvent::Type::PointerUp, from + by);
        for (int i = 0; i < coastFrames; ++i)
            client.Frame();
        phase = Phase::Other;
    }

    static constexpr Vec2 kWindow{1334, 750};
    static constexpr size_t kDragFrames = 12;
    static constexpr int kQuietFrames = 10;   // an opening has settled after this many quiet frames in a row
    static constexpr int kSettleFrames = 300; // or, at the most, after this many (5 s of game time)
    static constexpr std::chrono::seconds kSettleWall{5}; // and as much of the clock
    Phase phase = Phase::Other;
    bool countDrawCalls = true;
    FloorRound* floorRound = nullptr; // while a round against the floor plays
    std::string opening;              // the screen that opens
    Figures figures;

private:
    Driver& mDriver;
    TimingRenderer& mTiming;
    Steady::time_point mStarted;
    bool mSawFirst = false;
    bool mSwitching = false;
    Switch mSwitch;
    Steady::time_point mSwitchStart, mLastDrawn;
    int mLastDrawnFrame = 0;
    double mThreadCpuBefore = ThreadCpuMs();
    Switches mSwitchesBefore = SwitchesNow();
    size_t mTasksBefore = 0;
    int mDrawnFrames = 0;
};

constexpr const char* kLanding = "until view PlayButton\ntap PlayButton\nuntil view GuestButton\n";
constexpr const char* kSignIn = "tap GuestButton\nuntil text Top Games\nuntil view GameTile\n";
constexpr const char* kSkipCoach = "until view CoachMark\ntap SkipButton\n";
constexpr const char* kCollectHourly = "tap CollectButton\nuntil view Running\nwait 1\n";
constexpr const char* kBackToLobby = "tap Lobby\nuntil view GameTile\n";
constexpr const char* kSettle = "wait 0.5\n"; // after a screen of the growth loop opened
constexpr const char* kSpin = "tap Spin\nwait 2.5\n";

/// A screen of the road reached from the lobby: the lobby's steps to its tile (not an opening), then those that
/// open it, from the tap on the tile until the screen shows; `spins` tells whether it has reels.
struct Destination {
    const char* name;
    const char* find;
    const char* open;
    bool spins;
};
constexpr Destination kDestinations[] = {
    {"machine_5x4", "", "tap Picture\nuntil view GameTypePopup\ntap Classic\nuntil view Spin\n", true}, // five by four
    {"machine_3x3",
     "tap SearchButton\nuntil view SearchPopup\ntap SearchField\ntype fruit\nkey Return\nuntil text Fruit Garden\n"
     "wait 0.5\n",
     "tap Picture\nuntil view GameTypePopup\ntap Classic\nuntil view Spin\n", true}, // three by three
    {"machine_3x1",
     "tap SearchButton\nuntil view SearchPopup\ntap SearchField\ntype sevens\nkey Return\nuntil text Lucky Sevens\n"
     "wait 0.5\n",
     "tap Picture\nuntil view Spin\n", true}, // one line
    {"web_game",
     "tap SearchButton\nuntil view SearchPopup\ntap SearchField\ntype neon\nkey Return\nuntil text Neon Nights\n"
     "wait 0.5\n",
     "tap Picture\nuntil view WebGame\n", false}, // the web game
};
constexpr int kRoadSpins = 8;     // on each machine of the measured road: 150 frames each, a minute in all
constexpr int kScrollRounds = 15; // of four drags of 60 frames each in the lobby: a minute

constexpr int kFirstFrameBound = 600; // frames to wait for the first drawn one

int Fail(const std::string& why) {
    std::fprintf(stderr, "bench_road: %s\n", why.c_str());
    return 1;
}

constexpr int kFloorRounds = 7; // rounds against the floor program, each figure (BENCH_FLOOR_ROUNDS)

/// What rounds against the floor gave: a ratio a round, and the last round's frame, kept on disk.
struct AgainstFloor {
    std::vector<double> ratios, floorMs;
    fs::path lastFrame;
};

/// Rounds of `play` (given the round's number) against the floor program: in each, the client's drawn frames around
/// its `recordAt`-th, and the floor drawing that frame again; a round's ratio is the median of the client's frames
/// against the median of the floor's. False with the reason when a round could not be measured.
bool PlayAgainstFloor(Road& road, bench::FloorProcess& floor, const fs::path& file, size_t recordAt,
                      const std::function<bool(int, std::string&)>& play, AgainstFloor& out, std::string& why) {
    const int rounds = std::max(1, EnvInt("BENCH_FLOOR_ROUNDS", kFloorRounds));
    for (int r = 0; r < rounds; ++r) {
        FloorRound round{{}, recordAt, 0, file, false};
        road.floorRound = &round;
        const bool played = play(r, why);
        road.floorRound = nullptr;
        if (!played) return false;
        const std::string what = file.filename().string() + ", round " + std::to_string(r + 1) + ": ";
        if (!round.written) return (why = what + "its frame was not written"), false;
        if (floor.Ask("load " + file.string()) != "ok") return (why = what + "the floor did not load it"), false;
        constexpr size_t kFloorFrames = 31; // the floor's frames of a round, for its median
        const auto answer = floor.Ask("draw " + std::to_string(kFloorFrames));
        const double floorMs = answer ? bench::Figure(*answer, "ms").value_or(0) : 0;
        if (floorMs <= 0) return (why = what + "the floor did not draw it"), false;
        out.ratios.push_back(AtPercentile(round.framesMs, 0.5) / floorMs);
        out.floorMs.push_back(floorMs);
    }
    out.lastFrame = file;
    return true;
}

/// `NAME` the median of the rounds' ratios, `NAME_floor_ms` the floor's median frame.
void PrintAgainstFloor(const std::string& name, const AgainstFloor& a) {
    std::printf("%s %.2f ratio\n", name.c_str(), AtPercentile(a.ratios, 0.5));
    std::printf("%s_floor_ms %.2f ms\n", name.c_str(), AtPercentile(a.floorMs, 0.5));
}

/// The client's side: plays the road against the back end the measuring process started, and prints the figures.
int PlayRoad(const std::string& server, const fs::path& folder, Steady::time_point started) {
    log::SetMinimum(LogLevel::Error); // the figures, not the game's chatter
    std::string why;
    ClientSetup setup;
    setup.assets = HALVERN_ASSETS;
    setup.dataDir = folder / "client";
    setup.server = server;
    setup.frameTime = true;
    setup.browser = (folder / "no-browser").string();
    Driver driver(setup);
    driver.print = [](const std::string&) {};
    if (!driver.Start(why)) return Fail(why);
    Client& client = driver.GetClient();
    TimingRenderer timing(client.Renderer());
    client.GetEngine().GetUi().SetTargets(&client.Window(), &timing);
    Road road(driver, timing, started);
    profile::Enable(true);
    // BENCH_PROFILE_CLOCK=thread: the phases and steps in the main thread's processor time rather than the clock's.
    if (const char* clock = std::getenv("BENCH_PROFILE_CLOCK"); clock && std::string_view(clock) == "thread")
        profile::UseThreadClock(true);
    profile::Reset();
    client.frameObserver = [&road](double seconds, bool drew) { road.Observe(seconds, drew); };
    struct Restore {
        Client& client;
        ~Restore() {
            client.frameObserver = nullptr;
            client.GetEngine().GetUi().SetTargets(&client.Window(), &client.Renderer());
        }
    } restore{client};
    // BENCH_FIRST_FRAME_ONLY=1: start-up alone, for timing it over many runs.
    if (EnvInt("BENCH_FIRST_FRAME_ONLY", 0) != 0) {
        for (int i = 0; i < kFirstFrameBound && road.figures.firstFrameMs <= 0; ++i)
            client.Frame();
        if (road.figures.firstFrameMs <= 0) return Fail("no frame was drawn");
        std::printf("first_frame_ms %.1f ms\n", road.figures.firstFrameMs);
        return 0;
    }

    if (!road.Play(Phase::Other, kLanding, why) || !road.Open("lobby", kSignIn, why) ||
        !road.Play(Phase::Other, kSkipCoach, why))
        return Fail(why);
    // BENCH_SEE_ALL_ONLY=1: See all and its search alone, from the lobby the sign-in opened.
    if (EnvInt("BENCH_SEE_ALL_ONLY", 0) != 0) {
        road.phase = Phase::Opening; // with BENCH_OPENING_FRAMES, each of its frames on stderr
        road.opening = "see_all";
        return MeasureSeeAll(driver, std::max(1, EnvInt("BENCH_SEE_ALL_ROUNDS", 3)), why) ? 0 : Fail(why);
    }
    // Up and down the rows, and along one row, several times: the list pages and recycles as it goes.
    constexpr int kCoast = 48;
    for (int i = 0; i < kScrollRounds; ++i) {
        road.Scroll({0, -300}, kCoast);
        road.Scroll({0, 300}, kCoast);
        road.Scroll({-500, 0}, kCoast);
        road.Scroll({500, 0}, kCoast);
    }
    // The same frames against the plain SDL program drawing one of them again, a drag a round, and then spins.
    const fs::path floorFolder = folder / "floor";
    fs::create_directories(floorFolder);
    bench::FloorProcess floorProgram;
    if (!floorProgram.Start({"replay", setup.fonts}, why)) return Fail(why);
    AgainstFloor lobbyFloor, spinFloor;
    const auto drag = [&road](int, std::string&) { // down and back, so that the tiles the road taps stay in place
        road.Scroll({0, -300}, kCoast, Phase::Other);
        road.Scroll({0, 300}, kCoast, Phase::Other);
        return true;
    };
    if (!PlayAgainstFloor(road, floorProgram, floorFolder / "lobby.frame", Road::kDragFrames / 2, drag, lobbyFloor,
                          why))
        return Fail(why);
    constexpr size_t kSpinningFrame = 40; // drawn frames after the tap: every reel turning, from 35 to 45 too
    const auto spin = [&road](int, std::string& failed) { return road.Play(Phase::Other, kSpin, failed); };
    if (!road.Play(Phase::Other, kCollectHourly, why)) return Fail(why);
    for (const Destination& to : kDestinations) {
        if (!road.Play(Phase::Other, to.find, why) || !road.Open(to.name, to.open, why)) return Fail(why);
        for (int i = 0; to.spins && i < kRoadSpins; ++i)
            if (!road.Play(Phase::Spinning, kSpin, why)) return Fail(why);
        if (to.spins && spinFloor.ratios.empty() &&
            !PlayAgainstFloor(road, floorProgram, floorFolder / "spin.frame", kSpinningFrame, spin, spinFloor, why))
            return Fail(why);
        if (!road.Open("lobby_again", kBackToLobby, why)) return Fail(why);
    }
    const double peak = PeakMb();

    const auto& f = road.figures;
    // A figure without samples would print as a value that reads as met: name it and fail instead.
    std::vector<std::string> missing;
    auto has = [&missing](bool any, const char* name) {
        if (!any) missing.emplace_back(name);
        return any;
    };
    if (has(f.firstFrameMs > 0, "first_frame_ms")) std::printf("first_frame_ms %.1f ms\n", f.firstFrameMs);
    if (has(!f.switches.empty(), "switch_ms_max")) {
        const auto slowest = std::max_element(f.switches.begin(), f.switches.end(),
                                              [](const Switch& a, const Switch& b) { return a.ms < b.ms; });
        std::printf("switch_ms_max %.1f ms\n", slowest->ms);
        double frameMax = 0;
        for (const Switch& s : f.switches) {
            std::printf("switch_ms_%s %.1f ms\n", s.road.c_str(), s.ms);
            std::printf("switch_frames_%s %d count\n", s.road.c_str(), s.frames);
            std::printf("switch_frame_max_ms_%s %.1f ms\n", s.road.c_str(), s.frameMaxMs);
            frameMax = std::max(frameMax, s.frameMaxMs);
        }
        std::printf("switch_frame_max_ms %.1f ms\n", frameMax);
    }
    if (has(!f.openings.empty(), "opening_frame_max_ms")) {
        std::printf("opening_frame_max_ms %.1f ms\n", f.sceneSwitch.ms);
        PrintPhases("opening_frame_max", f.sceneSwitch);
        std::printf("opening_frame_max_thread_cpu_ms %.1f ms\n", f.sceneSwitch.threadCpuMs);
        std::printf("opening_frame_busiest_thread_cpu_ms %.1f ms\n", f.busiestOpeningCpuMs);
        for (const auto& [screen, ms] : f.openings)
            std::printf("opening_frame_max_%s_ms %.1f ms\n", screen.c_str(), ms);
        std::printf("opening_settle_frames %d count\n", f.settleFrames);
        std::printf("opening_unsettled %d count\n", f.unsettled);
    }
    auto length = [](const Sample& s) { return s.ms; };
    const std::pair<const char*, const std::vector<Sample>*> steady[] = {{"lobby", &f.lobbyCpu}, {"spin", &f.spinCpu}};
    for (const auto& [name, frames] : steady) {
        const std::string main = std::string(name) + "_main_cpu_p99_ms";
        if (!has(!frames->empty(), main.c_str())) continue;
        PrintMainCpu(name, *frames);
        const std::string less = std::string(name) + "_frame_less_render_p99";
        const Sample at = AtPercentile(*frames, 0.99, length);
        std::printf("%s_ms %.2f ms\n", less.c_str(), at.ms);
        PrintPhases(less.c_str(), at);
        PrintHeldBack(less.c_str(), at);
        std::printf("%s_frame_less_render_p50_ms %.2f ms\n", name, AtPercentile(*frames, 0.5, length).ms);
    }
    const double floor = AtPercentile(f.spinFloor, 0.5);
    if (has(!f.spinFrame.empty() && floor > 0, "frame_vs_floor"))
        std::printf("frame_vs_floor %.2f ratio\n", AtPercentile(f.spinFrame, 0.5) / floor);
    if (has(!lobbyFloor.ratios.empty() && !spinFloor.ratios.empty(), "frame_vs_sdl")) {
        std::printf("frame_vs_sdl %.2f ratio\n",
                    std::max(AtPercentile(lobbyFloor.ratios, 0.5), AtPercentile(spinFloor.ratios, 0.5)));
        PrintAgainstFloor("frame_vs_sdl_lobby", lobbyFloor);
        PrintAgainstFloor("frame_vs_sdl_spin", spinFloor);
    }
    if (has(f.drawCalls >= 0, "draw_calls")) std::printf("draw_calls %d count\n", f.drawCalls);
    if (has(!f.lobbyScreens.empty() && !f.spinScreens.empty(), "drawn_screens")) {
        std::printf("drawn_screens_lobby %.2f ratio\n", AtPercentile(f.lobbyScreens, 0.5));
        std::printf("drawn_screens_spin %.2f ratio\n", AtPercentile(f.spinScreens, 0.5));
        std::printf("drawn_screens_max %.2f ratio\n", f.mostScreens);
    }
    std::fflush(stdout);
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing)
            names += " " + name;
        return Fail("no samples for" + names);
    }

    // Growth: what stays behind after many more spins and scene changes over the same screens, measured from a
    // warmed-up lobby. The software rasteriser would take most of an hour to draw every frame of this loop on a
    // busy machine, and what it holds for a frame is let go when the frame is done: so it draws one frame in
    // BENCH_DRAW_EVERY (4), and the spins run on game time rather than waiting for the clock. Nothing of the loop
    // is timed, so the profile is off.
    profile::Enable(false);
    road.countDrawCalls = false;
    timing.drawEvery = std::max(1, EnvInt("BENCH_DRAW_EVERY", 4));
    const auto loopStarted = Steady::now();
    const double before = ResidentMb();
    const Heap heapBefore = HeapNow();
    const Caches cachesBefore = CachesNow();
    const int spins = EnvInt("BENCH_SPINS", 1000), switches = EnvInt("BENCH_SWITCHES", 100);
    // Each visit opens a screen and goes back to the lobby: two scene changes. The spins are shared out over the
    // visits to machines.
    const int visits = (switches + 1) / 2;
    int spinningVisits = 0;
    for (int v = 0; v < visits; ++v)
        spinningVisits += kDestinations[v % std::size(kDestinations)].spins;
    int spun = 0, changes = 0;
    const bool trace = EnvInt("BENCH_GROWTH_TRACE", 0) != 0;
    // Each screen has been visited once after the first round of visits: what the heap grows by from there on is
    // what the loop leaves behind, not caches filling on a first visit.
    Heap heapVisited;
    int spunVisited = -1;
    for (int v = 0; v < visits; ++v) {
        const Destination& to = kDestinations[v % std::size(kDestinations)];
        if (!road.PlayIfReady(kCollectHourly, why)) return Fail(why);
        if (!road.Play(Phase::Other, to.find, why) || !road.Play(Phase::Other, to.open, why) ||
            !road.Play(Phase::Other, kSettle, why))
            return Fail(why);
        if (to.spins) {
            const int share = (spins - spun) / std::max(1, spinningVisits--);
            for (int i = 0; i < share; ++i, ++spun)
                if (!road.QuickSpin(why)) return Fail(why);
        }
        if (!road.Play(Phase::Other, kBackToLobby, why) || !road.Play(Phase::Other, kSettle, why)) return Fail(why);
        changes += 2;
        if (trace) TraceGrowth(v, spun, before, heapBefore);
        if (v + 1 == static_cast<int>(std::size(kDestinations))) {
            heapVisited = HeapNow();
            spunVisited = spun;
        }
    }
    const double after = ResidentMb();
    const Heap heapAfter = HeapNow();
    const Caches cachesAfter = CachesNow();

    const double clientPeak = std::max(peak, PeakMb());
    std::printf("peak_rss_mb %.1f MB\n", clientPeak);
    // The floor's peak: the same window, renderer and fonts, with as many textures of the same sizes as the client
    // held at its most, the spinning frame's among them with their pixels, and that frame drawn.
    const fs::path sizes = floorFolder / "live.sizes";
    if (!bench::WriteSizes(sizes, f.mostTextures, client.GetEngine().GetUi().ScreenPixels()))
        return Fail("cannot write " + sizes.string());
    const auto floorPeak = bench::RunForOutput(bench::FloorProcess::Program(),
                                               {"memory", setup.fonts, sizes.string(), spinFloor.lastFrame.string()});
    const double floorPeakMb = floorPeak ? bench::Figure(*floorPeak, "peak_kb").value_or(0) / 1024.0 : 0;
    if (floorPeakMb <= 0) return Fail("no samples for peak_rss_vs_sdl: the floor program did not say its peak");
    std::printf("peak_rss_vs_sdl %.2f ratio\n", clientPeak / floorPeakMb);
    std::printf("peak_rss_sdl_mb %.1f MB\n", floorPeakMb);
    std::printf("peak_textures_mb %.1f MB\n",
                static_cast<double>(bench::Pixels(f.mostTextures)) * 4 / (1024.0 * 1024.0));
    std::printf("growth_mb %.1f MB\n", after - before);
    std::printf("growth_spins %d count\n", spun);
    std::printf("growth_scene_changes %d count\n", changes);
    std::printf("growth_loop_s %.0f s\n", Ms(Steady::now() - loopStarted) / 1000.0);
    std::printf("growth_heap_in_use_mb %.1f MB\n", heapAfter.inUseMb - heapBefore.inUseMb);
    std::printf("growth_heap_held_free_mb %.1f MB\n", heapAfter.freeMb - heapBefore.freeMb);
    if (spunVisited >= 0 && spun > spunVisited) {
        const double kb = (heapAfter.inUseMb - heapVisited.inUseMb) * 1024.0;
        std::printf("heap_growth_kb_per_1000_spins %.1f KB\n", kb * 1000.0 / (spun - spunVisited));
        std::printf("heap_growth_spins %d count\n", spun - spunVisited);
    }
    const std::pair<const char*, size_t Caches::*> caches[] = {{"text_layouts", &Caches::textLayouts},
                                                               {"glyphs", &Caches::glyphs},
                                                               {"glyph_pages", &Caches::glyphPages},
                                                               {"pictures", &Caches::pictures}};
    for (const auto& [name, field] : caches)
        std::printf("loop_%s_before %zu count\nloop_%s_after %zu count\n", name, cachesBefore.*field, name,
                    cachesAfter.*field);
    std::fflush(stdout);
    // BENCH_EXIT_AFTER_LOOP=1 ends the process here without freeing anything: under a heap profiler, what is still
    // allocated at the end is what lived after the loop, and two loops of different lengths tell what grows.
    if (EnvInt("BENCH_EXIT_AFTER_LOOP", 0) != 0) _exit(0);
    // Last, as it lists thousands more games in the lobby's categories: See all and its search, long and short.
    const int seeAllRounds = EnvInt("BENCH_SEE_ALL_ROUNDS", 3);
    if (seeAllRounds > 0 && !MeasureSeeAll(driver, seeAllRounds, why)) return Fail(why);
    return 0;
}

/// The steady clock now, as the started program reads it from kSpawnedVariable.
std::pair<std::string, std::string> SpawnedNow() {
    return {kSpawnedVariable, std::to_string(std::chrono::nanoseconds(Steady::now().time_since_epoch()).count())};
}

/// `first_frame_vs_sdl`: rounds of starting the client process for its first frame alone, on a first start, and
/// the floor program for its one frame of text in the same window, in turn (which goes first alternates); the
/// median of the rounds' ratios. The back end is already running.
bool FirstFrameAgainstFloor(const fs::path& self, const fs::path& folder, std::string& why) {
    const int rounds = std::max(1, EnvInt("BENCH_FLOOR_ROUNDS", kFloorRounds));
    const std::string fonts = ClientSetup{}.fonts;
    const Vec2i window = ClientSetup{}.size;
    std::vector<double> ratios, clientMs, floorMs;
    for (int r = 0; r < rounds; ++r) {
        const std::string first = (folder / ("first-frame-" + std::to_string(r))).string();
        std::optional<double> client, floor;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn + r) % 2 == 0) {
                const auto out = bench::RunForOutput(
                    self, {}, {{kFolderVariable, first}, {"BENCH_FIRST_FRAME_ONLY", "1"}, SpawnedNow()});
                client = out ? bench::Figure(*out, "first_frame_ms") : std::nullopt;
            } else {
                const auto out = bench::RunForOutput(
                    bench::FloorProcess::Program(),
                    {"first-frame", fonts, std::to_string(window.x), std::to_string(window.y)}, {SpawnedNow()});
                floor = out ? bench::Figure(*out, "first_frame_ms") : std::nullopt;
            }
        }
        if (!client || !floor || *floor <= 0) return (why = "no samples for first_frame_vs_sdl"), false;
        ratios.push_back(*client / *floor);
        clientMs.push_back(*client);
        floorMs.push_back(*floor);
    }
    std::printf("first_frame_vs_sdl %.2f ratio\n", AtPercentile(ratios, 0.5));
    std::printf("first_frame_rounds_ms %.1f ms\n", AtPercentile(clientMs, 0.5));
    std::printf("first_frame_sdl_ms %.1f ms\n", AtPercentile(floorMs, 0.5));
    std::fflush(stdout);
    return true;
}

/// The measuring side: starts the back end, then the client process, and waits for it.
int Measure() {
    const fs::path self = fs::canonical("/proc/self/exe");
    const fs::path folder = fs::temp_directory_path() / ("halvern-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    std::string why;
    int status = 0;
    {
        BackendProcess backend;
        if (!backend.Start(self.parent_path() / BackendProcess::kProgram, folder / "backend", why)) return Fail(why);
        setenv(kServerVariable, backend.Url().c_str(), 1);
        setenv(kFolderVariable, folder.c_str(), 1);
        const auto spawned = Steady::now().time_since_epoch();
        setenv(kSpawnedVariable, std::to_string(std::chrono::nanoseconds(spawned).count()).c_str(), 1);
        const std::string program = self.string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t client = 0;
        if (int error = posix_spawn(&client, program.c_str(), nullptr, nullptr, argv, environ); error != 0)
            return Fail("cannot start the client process: " + std::string(std::strerror(error)));
        if (waitpid(client, &status, 0) != client) return Fail("lost the client process");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !FirstFrameAgainstFloor(self, folder, why))
            return Fail(why);
    }
    fs::remove_all(folder);
    if (WIFSIGNALED(status)) return Fail("the client process ended on signal " + std::to_string(WTERMSIG(status)));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace
} // namespace hv

int main() {
    // The road is measured offscreen unless a display is asked for.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* server = std::getenv(hv::kServerVariable);
    if (!server) return hv::Measure();
    const char* folder = std::getenv(hv::kFolderVariable);
    const char* spawned = std::getenv(hv::kSpawnedVariable);
    if (!folder || !spawned) return hv::Fail("started without its back end");
    const hv::Steady::time_point started{std::chrono::nanoseconds(std::strtoll(spawned, nullptr, 10))};
    return hv::PlayRoad(server, folder, started);
}
