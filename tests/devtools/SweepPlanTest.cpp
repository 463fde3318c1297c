// Dealing the fault sweep's runs to its shards: every run in exactly one shard whatever the count, the long runs
// spread so that no shard carries much more than its share, and the measures file read with its faults named.
#include "devtools/drive/SweepPlan.h"
#include "devtools/AssetFolder.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace hv {
namespace {

/// The longest shard's seconds, runs with no measure counted as `unmeasured`.
double LongestShard(const SweepPlan& plan, const SweepPlan::Costs& costs, int shards, int count,
                    double unmeasured = 0) {
    double longest = 0;
    for (int shard = 1; shard <= shards; ++shard) {
        double total = 0;
        for (int nth : plan.RunsOf(shard, count))
            total += costs.contains(nth) ? costs.at(nth) : unmeasured;
        longest = std::max(longest, total);
    }
    return longest;
}

TEST(SweepPlanTest, TheShardsMakeEveryRunExactlyOnceWhateverTheCount) {
    // Measures with gaps and beyond the count, and none at all.
    const SweepPlan::Costs measured{{1, 30}, {2, 5}, {4, 700}, {5, 5}, {9, 640}, {13, 200}, {40, 90}};
    for (const auto& costs : {measured, SweepPlan::Costs{}})
        for (int shards = 1; shards <= 7; ++shards) {
            SweepPlan plan(costs, shards);
            for (int count : {0, 1, 3, 12, 39, 41, 60}) {
                SCOPED_TRACE(testing::Message() << shards << " shards, " << count << " runs");
                std::vector<int> all;
                for (int shard = 1; shard <= shards; ++shard) {
                    auto runs = plan.RunsOf(shard, count);
                    EXPECT_TRUE(std::is_sorted(runs.begin(), runs.end()));
                    all.insert(all.end(), runs.begin(), runs.end());
                }
                std::sort(all.begin(), all.end());
                std::vector<int> expected(static_cast<size_t>(count));
                std::iota(expected.begin(), expected.end(), 1);
                EXPECT_EQ(all, expected);
            }
        }
}

TEST(SweepPlanTest, LongRunsAreSpreadWhereDealingByNumberWouldStackThem) {
    // Every fourth run is long: by number, shard 1 of 4 would get all of them (1,200 s against 12 s).
    SweepPlan::Costs costs;
    for (int nth = 1; nth <= 16; ++nth)
        costs[nth] = nth % 4 == 1 ? 300 : 1;
    EXPECT_DOUBLE_EQ(LongestShard(SweepPlan(costs, 4), costs, 4, 16), 303);

    // The longest shard stays within a third above the larger of the longest run and an even share.
    const SweepPlan::Costs uneven{{1, 12}, {2, 95}, {3, 8},    {4, 610}, {5, 44}, {6, 7},    {7, 230},
                                  {8, 15}, {9, 9},  {10, 180}, {11, 70}, {12, 6}, {13, 330}, {14, 21}};
    const double total =
        std::accumulate(uneven.begin(), uneven.end(), 0.0, [](double t, auto& r) { return t + r.second; });
    for (int shards = 1; shards <= 6; ++shards) {
        SCOPED_TRACE(testing::Message() << shards << " shards");
        const double bound = std::max(610.0, total / shards) * 4 / 3;
        EXPECT_LE(LongestShard(SweepPlan(uneven, shards), uneven, shards, 14), bound);
    }
}

TEST(SweepPlanTest, TheMeasuresFileKeepsItsKindAndNamesAMalformedLine) {
    test::AssetFolder folder;
    folder.Write("costs.txt", "# measured on a busy machine\n"
                              "fail 1 12.5\n"
                              "\n"
                              "truncate 1 80   # a restart\n"
                              "fail 3 640\n");
    SweepPlan::Costs costs;
    std::string error;
    ASSERT_TRUE(SweepPlan::Read(folder.Path("costs.txt"), "fail", costs, error)) << error;
    EXPECT_EQ(costs, (SweepPlan::Costs{{1, 12.5}, {3, 640}}));

    for (const char* bad : {"fail 1\n", "fail one 3\n", "fail 0 3\n", "fail 2 3 4\n", "fail 2 -1\n"}) {
        SCOPED_TRACE(bad);
        folder.Write("bad.txt", std::string("fail 1 12\n") + bad);
        EXPECT_FALSE(SweepPlan::Read(folder.Path("bad.txt"), "fail", costs, error));
        EXPECT_EQ(error, folder.Path("bad.txt") + ":2: not \"KIND RUN SECONDS\"");
    }
    EXPECT_FALSE(SweepPlan::Read(folder.Path("none.txt"), "fail", costs, error));
}

TEST(SweepPlanTest, TheShippedMeasuresAreReadForEveryKindTheTestsSweep) {
    for (const char* kind : {"fail", "truncate", "session", "socket"}) {
        SCOPED_TRACE(kind);
        SweepPlan::Costs costs;
        std::string error;
        ASSERT_TRUE(SweepPlan::Read(HALVERN_SWEEP_COSTS, kind, costs, error)) << error;
        EXPECT_FALSE(costs.empty());
    }
}

} // namespace
} // namespace hv
