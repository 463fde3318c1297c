#pragma once
// What the tournament rankings and the global leaderboard share: their rows, the simulated players' repeatable
// draws and the pictures of the VIP tiers.
#include <cstdint>
#include <optional>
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
/// The name of that tier, as the profile shows it.
std::string VipTierName(const Row& row);
/// The level a simulated player shows, the same on every look: somewhere a regular player would be.
int RivalLevel(const std::string& id);

/// The names of the simulated players: the global leaderboard's `index`-th (from 0), and a tournament's.
std::string GlobalName(int index);
std::string RivalName(int index);
/// The id of the global leaderboard's `index`-th simulated player, and of a tournament's on a machine.
std::string GlobalId(int index);
std::string RivalId(const std::string& gameId, int index);
/// The shown name of the simulated player of that id; nothing for an id no simulated player has.
std::optional<std::string> SimulatedName(const std::string& id);

} // namespace hv::leaderboard
