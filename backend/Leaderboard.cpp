/*
 * Makes up simulated players from an index or an id and stores none of them: names come from fixed
 * tables, tiers and levels from a hash of the id. Ids carry the index plus one, and SimulatedName
 * undoes that to find the name again, so the id builders and the parser must change together.
 */
#include "backend/Leaderboard.h"

#include <algorithm>
#include <array>
#include <functional>

namespace hv::leaderboard {

namespace {
// Shares its index with kVipTierNames, so both lists must keep the same order and length.
constexpr std::array<const char*, 4> kVipTiers = {"bronze", "silver", "gold", "platinum"};
constexpr std::array<const char*, 4> kVipTierNames = {"Bronze", "Silver", "Gold", "Platinum"};
constexpr std::array<const char*, 12> kGlobalNames = {"Ace",    "Blaze", "Coral", "Dice", "Echo", "Flash",
                                                      "Goldie", "Hex",   "Ivy",   "Jinx", "Kit",  "Lux"};
// At most ten characters each: the side panel's ranking shows a name of ten whole and cuts a longer one.
constexpr std::array<const char*, 9> kRivalNames = {"Lucky Lou",  "Reel Queen", "Spin Ace",
                                                    "Jackpot Jo", "Top Roller", "Silver Sam",
                                                    "Cherry Pop", "Diamond Di", "Wild Card"};
constexpr std::string_view kGlobalPrefix = "global-";
constexpr std::string_view kRivalPrefix = "rival-";

/// The number after the id's last '-', from 1; 0 when there is none.
int Ordinal(const std::string& id) {
    const size_t dash = id.rfind('-');
    if (dash == std::string::npos || dash + 1 == id.size()) return 0;
    int value = 0;
    for (char c : id.substr(dash + 1)) {
        // The limit is tested before another digit is taken, so the value stays at or below
        // 1000009 and cannot overflow an int.
        if (c < '0' || c > '9' || value > 100000) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

// The number rises after each run through the twelve names: index 0 is "Ace 1", 11 is "Lux 1" and
// 12 is "Ace 2".
std::string GlobalName(int index) {
    return std::string(kGlobalNames[static_cast<size_t>(index) % kGlobalNames.size()]) + " " +
           std::to_string(index / static_cast<int>(kGlobalNames.size()) + 1);
}

std::string RivalName(int index) { return kRivalNames[static_cast<size_t>(index) % kRivalNames.size()]; }

std::string GlobalId(int index) { return std::string(kGlobalPrefix) + std::to_string(index + 1); }

std::string RivalId(const std::string& gameId, int index) {
    return std::string(kRivalPrefix) + gameId + "-" + std::to_string(index + 1);
}

std::optional<std::string> SimulatedName(const std::string& id) {
    const int ordinal = Ordinal(id);
    if (ordinal < 1) return std::nullopt;
    // A second dash rules out a global id: "global-2-5" gets no name, although its last number is
    // valid.
    if (id.starts_with(kGlobalPrefix) && id.find('-', kGlobalPrefix.size()) == std::string::npos)
        return GlobalName(ordinal - 1);
    if (id.starts_with(kRivalPrefix) && ordinal <= static_cast<int>(kRivalNames.size())) return RivalName(ordinal - 1);
    return std::nullopt;
}

// Unsigned arithmetic wraps by design. The shifts fold high bits into the low ones, which matter
// to callers that take a remainder.
uint64_t Mix(uint64_t a, uint64_t b) {
    uint64_t x = a * 0x9e3779b97f4a7c15ULL ^ (b + 0x632be59bd9b4e019ULL);
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9ULL;
    return x ^ (x >> 29);
}

void SortByScore(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

namespace {
size_t TierOf(const Row& row) { return row.player ? 0 : std::hash<std::string>{}(row.id) % kVipTiers.size(); }
} // namespace

std::string VipPicture(const std::string& baseUrl, const Row& row) {
    return baseUrl + "/media/badge/vip-" + kVipTiers[TierOf(row)] + ".svg";
}

std::string VipTierName(const Row& row) { return kVipTierNames[TierOf(row)]; }

// Gives levels 4 to 48.
int RivalLevel(const std::string& id) {
    constexpr int kLowest = 4, kLevels = 45;
    return kLowest + static_cast<int>(std::hash<std::string>{}(id) % kLevels);
}

} // namespace hv::leaderboard
