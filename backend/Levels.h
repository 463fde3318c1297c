#pragma once
// The player's level: experience points grow with every spin of a reel machine, a tenth of the total bet (at least
// one point). Level n runs from 500 * (n - 1) * n / 2 points to 500 * n * (n + 1) / 2, so each level is 500 points
// longer than the one before. A new account starts at level 1 with kStartXp points.
#include "backend/Account.h"
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv::levels {

inline constexpr int64_t kStartXp = 120;
inline constexpr int64_t kStep = 500;

struct Standing {
    int level = 1;
    int64_t xp = 0, start = 0, end = kStep;
    int percent = 0; // progress within the level, 0..99
};

Standing Of(int64_t xp);
Standing Of(const Account& account);
void SetXp(Account& account, int64_t xp);
/// Adds the points a spin of that total bet earns.
Standing AddSpin(Account& account, int64_t totalBet);
/// The level block of the lobby answer and of the level notification: {"uuid", "lvl", "xp", "lvlp", "stpt",
/// "endpt", "nxtLvl", "lylt", "img"}; the tier picture is served under `baseUrl`.
Json Block(const Account& account, const std::string& baseUrl);

} // namespace hv::levels
