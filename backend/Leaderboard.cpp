#include "backend/Leaderboard.h"

#include <algorithm>
#include <array>
#include <functional>

namespace hv::leaderboard {

namespace {
constexpr std::array<const char*, 4> kVipTiers = {"bronze", "silver", "gold", "platinum"};
} // namespace

uint64_t Mix(uint64_t a, uint64_t b) {
    uint64_t x = a * 0x9e3779b97f4a7c15ULL ^ (b + 0x632be59bd9b4e019ULL);
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9ULL;
    return x ^ (x >> 29);
}

void SortByScore(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

std::string VipPicture(const std::string& baseUrl, const Row& row) {
    const std::string tier = row.player ? kVipTiers[0] : kVipTiers[std::hash<std::string>{}(row.id) % kVipTiers.size()];
    return baseUrl + "/media/badge/vip-" + tier + ".svg";
}

int RivalLevel(const std::string& id) {
    constexpr int kLowest = 4, kLevels = 45;
    return kLowest + static_cast<int>(std::hash<std::string>{}(id) % kLevels);
}

} // namespace hv::leaderboard
