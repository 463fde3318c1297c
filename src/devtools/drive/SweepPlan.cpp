/*
 * Shares measured runs among shards by cost and answers which shard makes which run. Read gathers
 * one kind's measures, the constructor turns them into a table of shards, and ShardOf consults
 * that table before falling back to the run number.
 */
#include "devtools/drive/SweepPlan.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hv {

SweepPlan::SweepPlan(const Costs& costs, int shards) : mShards(std::max(shards, 1)) {
    std::vector<std::pair<int, double>> runs(costs.begin(), costs.end());
    // Runs 1 to 4 costing 10, 60, 50 and 5 on two shards: run 2 goes to shard 1, runs 3 and 1 to
    // shard 2, and run 4, at 60 against 60, to shard 1. Equal costs keep the map's run order, so
    // separate shards reach the same deal.
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<double> load(static_cast<size_t>(mShards), 0.0);
    for (const auto& [nth, seconds] : runs) {
        const auto least = std::min_element(load.begin(), load.end()); // the first of equal loads
        *least += seconds;
        mDealt[nth] = static_cast<int>(least - load.begin()) + 1;
    }
}

bool SweepPlan::Read(const std::filesystem::path& file, const std::string& kind, Costs& costs, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string lineKind, extra;
        int nth = 0;
        double seconds = 0;
        if (!(words >> lineKind)) continue; // blank or a comment
        // Lines of other kinds must be well formed too. Measures stored before a bad line stay in
        // `costs`.
        if (!(words >> nth >> seconds) || (words >> extra) || nth < 1 || seconds < 0) {
            error = file.string() + ":" + std::to_string(number) + ": not \"KIND RUN SECONDS\"";
            return false;
        }
        // A later measure of the same run replaces the earlier one.
        if (lineKind == kind) costs[nth] = seconds;
    }
    return true;
}

int SweepPlan::ShardOf(int nth) const {
    if (auto dealt = mDealt.find(nth); dealt != mDealt.end()) return dealt->second;
    // With 3 shards, unmeasured run 4 gives 3 % 3 + 1, shard 1.
    return (nth - 1) % mShards + 1;
}

std::vector<int> SweepPlan::RunsOf(int shard, int count) const {
    std::vector<int> runs;
    for (int nth = 1; nth <= count; ++nth)
        if (ShardOf(nth) == shard) runs.push_back(nth);
    return runs;
}

} // namespace hv
