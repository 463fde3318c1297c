#pragma once
// What the tournament rankings and the global leaderboard share: their rows, the simulated players' repeatable
// draws and the pictures of the VIP tiers.
#include <cstdint>
#include <string>
#include <vector>

namespace hv::leaderboard {

struct Row {
    std::string id;
    std::string name;
    int64_t score = 0;
    bool player = false; // an account, not a simulated player
    int level = 1;
};

/// A repeatable draw from a few numbers, so that a simulated player is the same on every look.
uint64_t Mix(uint64_t a, uint64_t b);
/// Highest score first; rows of equal scores keep their order.
void SortByScore(std::vector<Row>& rows);
/// The picture of a row's VIP tier under the back end's address: accounts start at the first tier, simulated
/// players sit on one by their id.
std::string VipPicture(const std::string& baseUrl, const Row& row);
/// The level a simulated player shows, the same on every look: somewhere a regular player would be.
int RivalLevel(const std::string& id);

} // namespace hv::leaderboard
