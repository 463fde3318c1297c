#pragma once
// What the reel machines tell the tournaments: a spin played in tournament mode counts for the running tournament
// of its game.
#include <cstdint>
#include <string>

namespace hv {

struct Account;

namespace tournaments {
/// Adds the spin's win to the player's score in the running tournament of the game and pushes the new ranking to
/// the player. Nothing while no tournament runs.
void CountSpin(Account& account, const std::string& gameId, const std::string& gameName, int64_t win);
/// The name the tournament of a game goes by.
void NameGame(const std::string& gameId, const std::string& gameName);
} // namespace tournaments

} // namespace hv
