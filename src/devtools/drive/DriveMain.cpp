// halvern-drive: plays a journey on the real client without a display, or shoots the gallery.
//   halvern-drive [--server URL] [--data-dir DIR | --own-folders] [--size WxH] [--window] [--marks MARKS] FILE
//   halvern-drive [--size WxH] --gallery DIR
//   halvern-drive [--server URL] [--data-dir DIR] [--size WxH] --monkey SEED [--steps N] [--signed-in]
//                 [--trace FILE] [--tournament RUN:PAUSE]
//   halvern-drive [--server URL] [--data-dir DIR] --sweep [return-]fail|stall|truncate|session|socket
//                 [--shard K/N] [--costs FILE] [--survey FILE]
//   halvern-drive [--server URL] [--data-dir DIR] --sweep [return-]unbroken --survey FILE
// With --window the journey is played in a real window on $DISPLAY, its input sent through the window system.
// With --own-folders the client keeps its files where the game itself keeps them (the XDG folders), so that a run
// and a later start of the game, or of another run, share them; --marks keeps the journey's balance marks in MARKS
// for a later run to judge. --trace writes a line for every step of the monkey: the first line in which the traces
// of two runs of one seed differ is the step at which they part; --tournament gives the back end's tournaments a
// rhythm of RUN seconds of play and PAUSE seconds of pause, so that a short run meets their ends. A sweep with
// --survey plans its runs from what an "unbroken" sweep, which only makes the road with nothing broken, wrote to that
// file. Without --server it starts a back end of its own from beside this program, if one is there. Exits 0 when
// every step passed; otherwise prints the failing line, a dump of the screen and where its screenshot went, and
// exits 1.
#include "devtools/drive/BackendProcess.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/FaultSweep.h"
#include "devtools/drive/Gallery.h"
#include "devtools/drive/Monkey.h"
#include "devtools/launch/CommandLine.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

const char* kUsage =
    "usage: halvern-drive [--server URL] [--data-dir DIR | --own-folders] [--size WxH] [--window] [--marks MARKS]\n"
    "                     FILE\n"
    "       halvern-drive [--size WxH] --gallery DIR\n"
    "       halvern-drive [--server URL] [--data-dir DIR] [--size WxH] --monkey SEED [--steps N] [--signed-in]\n"
    "                     [--trace FILE] [--tournament RUN:PAUSE]\n"
    "       halvern-drive [--server URL] [--data-dir DIR] --sweep [return-]fail|stall|truncate|session|socket\n"
    "                     [--shard K/N] [--costs FILE] [--survey FILE]\n"
    "       halvern-drive [--server URL] [--data-dir DIR] --sweep [return-]unbroken --survey FILE\n";
constexpr int kMonkeySteps = 20'000;

struct DriveOptions {
    std::string server, dataDir, file, gallery, sweep;
    std::string costs;                             // the measured runs that the sweep's shards deal out
    std::string survey;                            // the unbroken road, as one run noted it for the sweep's shards
    std::string marks;                             // the file that carries a journey's balance marks from run to run
    std::string trace;                             // the monkey's steps, one a line
    std::optional<std::pair<int, int>> tournament; // seconds of play and of pause
    bool ownFolders = false;
    std::optional<uint32_t> monkey;
    bool window = false;
    bool signedIn = false; // the monkey starts from a guest who has signed in
    int steps = kMonkeySteps;
    int shard = 1, shards = 1; // of the sweep's runs
    hv::Vec2i size{1334, 750};
};

bool ParseShard(const std::string& text, int& shard, int& shards) {
    char slash = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &shard, &slash, &shards, &extra) != 3 || slash != '/') return false;
    return shards >= 1 && shard >= 1 && shard <= shards;
}

bool ParseRhythm(const std::string& text, std::optional<std::pair<int, int>>& out) {
    int run = 0, pause = 0;
    char colon = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &run, &colon, &pause, &extra) != 3 || colon != ':' || run < 1 ||
        pause < 0)
        return false;
    out = {run, pause};
    return true;
}

bool ParseSize(const std::string& text, hv::Vec2i& out) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 1 || h < 1) return false;
    out = {w, h};
    return true;
}

bool Parse(int argc, char** argv, DriveOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--server" && hasValue)
            o.server = argv[++i];
        else if (a == "--data-dir" && hasValue)
            o.dataDir = argv[++i];
        else if (a == "--gallery" && hasValue)
            o.gallery = argv[++i];
        else if (a == "--monkey" && hasValue)
            o.monkey = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--sweep" && hasValue)
            o.sweep = argv[++i];
        else if (a == "--costs" && hasValue)
            o.costs = argv[++i];
        else if (a == "--survey" && hasValue)
            o.survey = argv[++i];
        else if (a == "--trace" && hasValue)
            o.trace = argv[++i];
        else if (a == "--marks" && hasValue)
            o.marks = argv[++i];
        else if (a == "--window")
            o.window = true;
        else if (a == "--own-folders")
            o.ownFolders = true;
        else if (a == "--signed-in")
            o.signedIn = true;
        else if (a == "--steps" && hasValue)
            o.steps = std::atoi(argv[++i]);
        else if (a == "--size" && hasValue) {
            if (!ParseSize(argv[++i], o.size)) return false;
        } else if (a == "--tournament" && hasValue) {
            if (!ParseRhythm(argv[++i], o.tournament)) return false;
        } else if (a == "--shard" && hasValue) {
            if (!ParseShard(argv[++i], o.shard, o.shards)) return false;
        } else if (!a.starts_with("-") && o.file.empty())
            o.file = a;
        else
            return false;
    }
    if ((o.window || !o.marks.empty()) && o.file.empty()) return false;
    if (o.ownFolders && !o.dataDir.empty()) return false;
    if ((o.signedIn || !o.trace.empty() || o.tournament) && !o.monkey) return false;
    if ((o.shards > 1 || !o.costs.empty() || !o.survey.empty()) && o.sweep.empty()) return false;
    if (o.sweep.ends_with(hv::FaultSweep::kUnbroken) && o.survey.empty()) return false;
    return (o.file.empty() ? 0 : 1) + (o.gallery.empty() ? 0 : 1) + (o.monkey ? 1 : 0) + (o.sweep.empty() ? 0 : 1) ==
               1 &&
           o.steps > 0;
}

/// A fresh folder for this run's data and back end.
fs::path MakeRunFolder() {
    std::string pattern = (fs::temp_directory_path() / "halvern-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

fs::path BinFolder() {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : self.parent_path();
}

int Gallery(hv::ClientSetup setup, const std::string& folder) {
    hv::Driver driver(std::move(setup));
    std::string error;
    if (!driver.Start(error)) {
        std::fprintf(stderr, "halvern-drive: %s\n", error.c_str());
        return kFailed;
    }
    std::vector<std::string> failures;
    auto written = hv::Gallery::Shoot(driver.GetClient(), folder, failures);
    std::printf("gallery: %zu pictures in %s\n", written.size(), folder.c_str());
    for (auto& f : failures)
        std::fprintf(stderr, "gallery: %s\n", f.c_str());
    return failures.empty() ? 0 : kFailed;
}

int Play(hv::ClientSetup setup, const std::string& file, bool window, const std::string& marks) {
    // In a real window every frame is shown; offscreen, only the journey's shots are rasterised, and the draw list
    // is built on one frame in a few.
    setup.present = window;
    hv::Journey journey;
    try {
        journey = hv::Journey::Load(file);
    } catch (const hv::JourneyError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return kBadUsage;
    }
    hv::Driver driver(std::move(setup));
    if (window)
        driver.UseWindowInput();
    else
        driver.drawEvery = hv::Driver::kUnwatchedDrawEvery;
    if (!marks.empty()) driver.KeepMarksIn(marks);
    std::string error;
    if (!driver.Start(error)) {
        std::fprintf(stderr, "halvern-drive: %s\n", error.c_str());
        return kFailed;
    }
    std::string shot = fs::path(file).stem().string() + ".failed.png";
    auto result = driver.Run(journey, shot);
    if (result.passed) {
        std::printf("%s: %zu steps passed\n", file.c_str(), journey.Steps().size());
        return 0;
    }
    std::fprintf(stderr, "%s", result.report.c_str());
    return kFailed;
}

int PlayMonkey(hv::ClientSetup setup, const DriveOptions& o, uint32_t seed) {
    setup.frameTime = true;
    setup.present = false; // only a failure's screen is looked at
    auto pageSpins = std::make_shared<int>(0);
    hv::Monkey::Steady(setup, seed, pageSpins);
    hv::Driver driver(std::move(setup));
    driver.paceFrames = false; // the steady stand-ins hold each frame until its peers have answered
    std::string error;
    if (o.tournament &&
        driver
            .ControlAnswer("tournament", error,
                           fmt::format(R"({{"run":"{}","pause":"{}"}})", o.tournament->first, o.tournament->second))
            .empty()) {
        std::fprintf(stderr, "halvern-drive: the tournaments' rhythm was not set: %s\n", error.c_str());
        return kFailed;
    }
    if (!driver.Start(error)) {
        std::fprintf(stderr, "halvern-drive: %s\n", error.c_str());
        return kFailed;
    }
    hv::Monkey monkey(driver, seed, pageSpins);
    const std::string& tracePath = o.trace;
    const int steps = o.steps;
    const bool signedIn = o.signedIn;
    std::ofstream trace;
    if (!tracePath.empty()) {
        trace.open(tracePath);
        if (!trace) {
            std::fprintf(stderr, "halvern-drive: cannot write %s\n", tracePath.c_str());
            return kFailed;
        }
        monkey.trace = [&trace](const std::string& line) { trace << line << '\n'; };
    }
    auto result = monkey.Run(steps, signedIn);
    std::printf("monkey seed %u: %d steps, %d restarts, %d page spins, %d errors logged, fingerprint %016llx\n", seed,
                result.steps, result.restarts, result.pageSpins, result.loggedErrors,
                static_cast<unsigned long long>(result.fingerprint));
    std::printf("monkey seed %u: up to the first restart, fingerprint %016llx\n", seed,
                static_cast<unsigned long long>(result.firstStart));
    std::printf("monkey seed %u: %s\n", seed, result.Where().c_str());
    if (result.passed) return 0;
    const std::string rhythm =
        o.tournament ? fmt::format(" --tournament {}:{}", o.tournament->first, o.tournament->second) : "";
    std::fprintf(stderr, "%s\nreplay: halvern-drive --monkey %u --steps %d%s%s\n", result.report.c_str(), seed,
                 result.steps, signedIn ? " --signed-in" : "", rhythm.c_str());
    return kFailed;
}

int Sweep(const hv::ClientSetup& setup, const DriveOptions& o) {
    hv::SweepPlan::Costs costs;
    std::string error;
    if (!o.costs.empty() && !hv::SweepPlan::Read(o.costs, o.sweep.substr(0, o.sweep.find(':')), costs, error)) {
        std::fprintf(stderr, "halvern-drive: %s\n", error.c_str());
        return kFailed;
    }
    hv::FaultSweep sweep(setup, o.sweep, o.shard, o.shards, costs);
    if (!o.survey.empty()) sweep.UseSurvey(o.survey);
    auto result = sweep.Run();
    for (auto& failure : result.failures)
        std::fprintf(stderr, "sweep: %s\n", failure.c_str());
    std::printf("sweep %s (shard %d/%d): %d runs, %zu failed\n", o.sweep.c_str(), o.shard, o.shards, result.runs,
                result.failures.size());
    return result.failures.empty() ? 0 : kFailed;
}

} // namespace

int main(int argc, char** argv) {
    DriveOptions o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }
    // The client runs without a sound device, and without a display unless the run asks for a real window.
    if (!o.window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    fs::path run = MakeRunFolder();
    if (run.empty()) {
        std::fprintf(stderr, "halvern-drive: cannot make a folder for the run\n");
        return kFailed;
    }
    hv::ClientSetup setup;
    setup.assets = hv::CommandLine::DefaultAssets();
    setup.size = o.size;
    if (!o.ownFolders) setup.dataDir = o.dataDir.empty() ? run / "client" : fs::path(o.dataDir);
    setup.server = o.server;
    setup.developer = hv::CommandLine::DeveloperFromEnvironment();

    hv::BackendProcess backend;
    fs::path program = BinFolder() / hv::BackendProcess::kProgram;
    if (setup.server.empty() && o.gallery.empty()) {
        std::string error;
        if (!fs::exists(program))
            std::printf("halvern-drive: no %s beside this program: running without a back end\n", program.c_str());
        // The monkey's back end draws from its seed too, and keeps the game's time, so that a run plays out the
        // same when replayed.
        else if (!backend.Start(program, run / "backend", error, o.monkey, o.monkey.has_value())) {
            std::fprintf(stderr, "halvern-drive: %s\n", error.c_str());
            return kFailed;
        } else
            setup.server = backend.Url();
    }
    int code = !o.sweep.empty()    ? Sweep(setup, o)
               : o.monkey          ? PlayMonkey(setup, o, *o.monkey)
               : o.gallery.empty() ? Play(setup, o.file, o.window, o.marks)
                                   : Gallery(setup, o.gallery);
    backend.Stop();
    if (code == 0)
        fs::remove_all(run);
    else
        std::fprintf(stderr, "halvern-drive: the run's data is kept in %s\n", run.c_str());
    return code;
}
