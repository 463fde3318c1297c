// A reel machine's spin through the back end, its ledger in a database on disk: the 99th percentile of the time a
// spin's request takes from the route to its committed answer, and how much the database grows for 1000 spins.
#include "backend/Options.h"
#include "backend/Request.h"
#include "backend/Server.h"

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kSpins = 10'000;
constexpr int kWarmUp = 200;
constexpr int64_t kRichEnough = 1'000'000'000;

hv::Request Post(const std::string& path, const hv::Json& body) {
    hv::Request request;
    request.method = "POST";
    request.path = path;
    request.body = body.Dump();
    request.contentType = "application/json";
    request.json = body;
    return request;
}

/// A back end on `dir` signed in as one rich guest, spinning one machine; closing it folds its log into the file.
class Spinner {
public:
    explicit Spinner(const fs::path& dir) : mServer(mIo, OptionsFor(dir)) {
        hv::Json guest = hv::Json::MakeObject();
        guest.SetText("provider", "GUST").SetText("udid", "bench");
        hv::Request signIn = Post("/auth/guest", guest);
        hv::Json session = hv::Json::Parse(mServer.Handle(signIn).body);
        hv::Json rich = hv::Json::MakeObject();
        rich.SetText("id", session["userInfo"]["id"].Text()).SetText("chips", std::to_string(kRichEnough));
        hv::Request enrich = Post("/control/account", rich);
        mServer.Handle(enrich);
        mSpin = hv::Json::MakeObject();
        mSpin.SetText("gameId", "1")
            .SetText("gameType", "CLASSIC")
            .SetText("betAmt", "100")
            .SetText("linesBet", "1")
            .SetText("ZentToken", session["sessionInfo"]["ZentToken"].Text());
    }
    ~Spinner() { mServer.Shutdown(); }

    /// The milliseconds of each spin; false when one was refused.
    bool Spin(int count, std::vector<double>& ms) {
        for (int i = 0; i < count; ++i) {
            hv::Request request = Post("/casino/slot-game-tournament", mSpin);
            auto start = std::chrono::steady_clock::now();
            hv::Answer answer = mServer.Handle(request);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (answer.status != 200 || !hv::Json::Parse(answer.body).Has("chipBal")) return false;
        }
        return true;
    }

private:
    static hv::Options OptionsFor(const fs::path& dir) {
        hv::Options options;
        options.dataDir = dir.string();
        options.seed = 7;
        return options;
    }

    boost::asio::io_context mIo;
    hv::Server mServer;
    hv::Json mSpin;
};

} // namespace

int main() {
    char pattern[] = "/tmp/halvern-bench-backend-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path dir = pattern;
    const fs::path file = dir / "state.db";
    // The back end logs a line a request on standard output; the measures alone go there.
    FILE* measures = fdopen(dup(fileno(stdout)), "w");
    if (!measures || !std::freopen("/dev/null", "w", stdout)) return 1;
    std::vector<double> ms;
    bool spun = Spinner(dir).Spin(kWarmUp, ms);
    const uintmax_t before = fs::file_size(file);
    ms.clear();
    ms.reserve(kSpins);
    spun = spun && Spinner(dir).Spin(kSpins, ms);
    const uintmax_t after = fs::file_size(file);
    fs::remove_all(dir);
    if (!spun) {
        std::fprintf(stderr, "bench_backend: a spin was refused\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    const double p99 = ms[static_cast<size_t>(kSpins) * 99 / 100];
    const double kbPer1000 = static_cast<double>(after - std::min(after, before)) / 1024.0 / (kSpins / 1000.0);
    std::fprintf(measures, "backend_spin_p99_ms %.4f ms\n", p99);
    std::fprintf(measures, "backend_db_kb_per_1000_spins %.1f kB\n", kbPer1000);
    std::fclose(measures);
    return 0;
}
