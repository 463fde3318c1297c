#pragma once
// The house's native reel machines: their strips, pay tables and paylines, and what a spin's stops win. The same
// geometry as the client's scenes draw; the service that plays them keeps the ledger.
#include <cstdint>
#include <string>
#include <vector>

namespace hv::reels {

struct Machine {
    std::string id;
    std::string name;
    int reels = 0;
    int rows = 0;
    int minRun = 0;
    std::vector<int> symbolCounts;          // copies of symbol i+1 on every strip
    std::vector<std::vector<int>> pays;     // pays[symbol-1][run-minRun], in line bets
    std::vector<std::vector<int>> paylines; // the row of each reel, line by line
    std::vector<std::string> bets;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> strips; // built from the counts
};

struct Win {
    int line = 0; // from 1
    int run = 0;
    int64_t amount = 0;
};

/// Every machine, built once.
const std::vector<Machine>& Machines();
/// The machine of that id, or null.
const Machine* FindMachine(const std::string& id);
/// The least a spin of the machine can cost: its smallest bet on its fewest lines.
int64_t SmallestTotalBet(const Machine& machine);
int StripLength(const Machine& machine);
/// The strip position shown in a row (from 1) when `middle` sits in the middle row; the client's rule.
int PositionInRow(const Machine& machine, int middle, int row);
/// The wins of the first `lines` paylines when the reels stop at `stops` (each the position in the middle row),
/// at `bet` a line.
std::vector<Win> Evaluate(const Machine& machine, const std::vector<int>& stops, int lines, int64_t bet);

} // namespace hv::reels
