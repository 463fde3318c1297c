#pragma once
// Prints each measure of a benchmark run as one `name value unit` line, and each of its counters as
// `name_counter value count`. The name is the benchmark's own, made snake_case, after a prefix that says which
// program measured it: `RenderFrame/min_time:0.5` under "draw" is `draw_render_frame`.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace hv::bench {

class LineReporter : public benchmark::BenchmarkReporter {
public:
    explicit LineReporter(std::string prefix) : mPrefix(std::move(prefix)) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = mPrefix + "_" + Snake(run.benchmark_name());
            std::printf("%s %.4f %s\n", name.c_str(), run.GetAdjustedRealTime(),
                        benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                std::printf("%s_%s %.0f count\n", name.c_str(), counter.c_str(), value.value);
        }
        std::fflush(stdout);
    }

    /// "BuildFrameRollingBalance/iterations:1" is "build_frame_rolling_balance".
    static std::string Snake(const std::string& camel) {
        std::string out;
        for (char c : camel) {
            if (c == '/') break;
            if (c >= 'A' && c <= 'Z') {
                if (!out.empty()) out += '_';
                out += static_cast<char>(c - 'A' + 'a');
                continue;
            }
            out += c;
        }
        return out;
    }

private:
    std::string mPrefix;
};

} // namespace hv::bench
