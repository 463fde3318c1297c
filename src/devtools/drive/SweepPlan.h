#pragma once
// Which runs of the fault sweep each shard makes. Runs differ a lot in length: most pass in seconds, but a fault
// that the player gets past only by waiting or starting again costs minutes. Dealing runs out by number (K, K + N,
// K + 2N ...) can give one shard most of the long ones, and that shard then sets the length of the whole test.
//
// So the shards deal out the runs whose length was measured, longest first, each to the shard with the least time
// so far (the lowest shard on a tie); the runs with no measure go round by number. The deal depends only on the
// measures, the run number and the shard count, never on how many requests a shard counted, so the N shards
// together make every run exactly once.
//
// The measures are a text file, a line a run: "KIND RUN SECONDS" ('#' starts a comment). `halvern-drive --sweep`
// prints each run as "KIND RUN: passed (SECONDS s)", which is the line to copy.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hv {

class SweepPlan {
public:
    /// Seconds by run number, of one kind.
    using Costs = std::map<int, double>;

    SweepPlan() = default;
    SweepPlan(const Costs& costs, int shards);

    /// Reads the measures of `kind`; false with `error` ("FILE:LINE: why") on a malformed line or a missing file.
    static bool Read(const std::filesystem::path& file, const std::string& kind, Costs& costs, std::string& error);

    /// The shard (1 to N) that makes run `nth` (1 and up).
    int ShardOf(int nth) const;
    /// The runs among 1 to `count` that shard `shard` makes, in order.
    std::vector<int> RunsOf(int shard, int count) const;

private:
    int mShards = 1;
    std::map<int, int> mDealt; // shard by run, for the measured runs
};

} // namespace hv
