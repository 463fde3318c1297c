/*
 * Holds the house's reel machines and works out what a spin wins. Strip() turns the symbol counts
 * in BuildMachines() into one shuffled strip per reel when Machines() is first called, and that
 * list is shared from then on. A caller finds a machine by id and passes the stops to Evaluate(),
 * which reads the strips through PositionInRow(). Nothing here draws the stops or touches a
 * balance.
 */
#include "backend/ReelMachines.h"

#include <utility>

namespace hv::reels {

namespace {

/// A fixed shuffle, so that the strips are the same on every run whatever the seed of the draws.
std::vector<std::string> Strip(const std::vector<int>& counts, uint64_t salt) {
    std::vector<std::string> strip;
    for (size_t s = 0; s < counts.size(); ++s)
        for (int k = 0; k < counts[s]; ++k)
            strip.push_back(std::to_string(s + 1));
    uint64_t state = 0x9e3779b97f4a7c15ULL ^ salt;
    // Works from the end down, swapping each place with one at or before it. The high bits of the
    // state pick that place, because the low bits of this kind of generator repeat after few
    // steps.
    for (size_t i = strip.size(); i > 1; --i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        std::swap(strip[i - 1], strip[(state >> 33) % i]);
    }
    return strip;
}

std::vector<Machine> BuildMachines() {
    Machine big{"1",
                "Royal Gems",
                5,
                4,
                3,
                {2, 3, 3, 4, 4, 5, 5, 6},
                {{227, 1136, 4543},
                 {114, 454, 2272},
                 {91, 363, 1363},
                 {45, 182, 681},
                 {36, 136, 454},
                 {23, 91, 273},
                 {18, 68, 182},
                 {14, 45, 114}},
                {{2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {1, 1, 1, 1, 1}, {4, 4, 4, 4, 4}, {1, 2, 3, 2, 1},
                 {4, 3, 2, 3, 4}, {2, 3, 4, 3, 2}, {3, 2, 1, 2, 3}, {1, 1, 2, 1, 1}, {4, 4, 3, 4, 4},
                 {2, 1, 1, 1, 2}, {3, 4, 4, 4, 3}, {1, 2, 1, 2, 1}, {4, 3, 4, 3, 4}, {2, 3, 2, 3, 2},
                 {3, 2, 3, 2, 3}, {2, 2, 1, 2, 2}, {3, 3, 4, 3, 3}, {1, 2, 2, 2, 1}, {4, 3, 3, 3, 4}},
                {"100", "500", "1000", "5000", "10000"},
                {"1", "5", "10", "15", "20"},
                {}};
    Machine fruit{"4",
                  "Fruit Garden",
                  3,
                  3,
                  3,
                  {2, 3, 4, 5, 6, 7},
                  {{216}, {108}, {54}, {27}, {16}, {11}},
                  {{2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}},
                  {"100", "500", "1000", "5000", "10000"},
                  {"1", "3", "5"},
                  {}};
    Machine classic{"3",
                    "Lucky Sevens",
                    3,
                    1,
                    3,
                    {2, 3, 4, 5, 6},
                    {{138}, {55}, {28}, {14}, {7}},
                    {{1, 1, 1}},
                    {"1000", "5000", "10000", "50000", "100000", "1000000"},
                    {"1"},
                    {}};
    std::vector<Machine> machines{big, fruit, classic};
    // Each reel gets its own salt, 31 to 35 for Royal Gems, so its reels hold the same symbols in
    // different orders.
    for (auto& machine : machines)
        for (int reel = 0; reel < machine.reels; ++reel)
            machine.strips.push_back(Strip(machine.symbolCounts, std::stoull(machine.id) * 31 + reel));
    return machines;
}

} // namespace

const std::vector<Machine>& Machines() {
    static const std::vector<Machine> machines = BuildMachines();
    return machines;
}

const Machine* FindMachine(const std::string& id) {
    for (auto& machine : Machines())
        if (machine.id == id) return &machine;
    return nullptr;
}

// Relies on both lists starting with their smallest entry.
int64_t SmallestTotalBet(const Machine& machine) {
    return std::stoll(machine.bets.front()) * std::stoll(machine.lines.front());
}

int StripLength(const Machine& machine) { return static_cast<int>(machine.strips.front().size()); }

int PositionInRow(const Machine& machine, int middle, int row) {
    int length = StripLength(machine);
    // With four rows, row 2 counts as the middle. Middle 0 and row 1 give -1, which % alone would
    // leave negative, so the length is added to wrap it to 31 on a strip of 32.
    int position = middle - (machine.rows + 1) / 2 + row;
    return ((position % length) + length) % length;
}

// The line count may not exceed the machine's paylines, and there must be a stop for each reel.
std::vector<Win> Evaluate(const Machine& machine, const std::vector<int>& stops, int lines, int64_t bet) {
    std::vector<Win> wins;
    for (int line = 0; line < lines; ++line) {
        const auto& rows = machine.paylines[line];
        auto symbolAt = [&](int reel) { return machine.strips[reel][PositionInRow(machine, stops[reel], rows[reel])]; };
        std::string first = symbolAt(0);
        int run = 1;
        // Only a run that starts on the first reel counts, and it ends at the first different
        // symbol.
        while (run < machine.reels && symbolAt(run) == first)
            ++run;
        if (run < machine.minRun) continue;
        int symbol = std::stoi(first);
        // Four of symbol 1 on Royal Gems is column 4 - 3 = 1, so 1136 line bets: 113,600 chips at
        // a bet of 100.
        int64_t pay = machine.pays[symbol - 1][run - machine.minRun];
        wins.push_back({line + 1, run, pay * bet});
    }
    return wins;
}

} // namespace hv::reels
