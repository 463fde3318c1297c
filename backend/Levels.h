#pragma once
// The player's level, a climb of days and weeks rather than minutes. A spin of a reel machine earns a quarter of
// the square root of its total bet in points (at least one): a bet a hundred times larger earns ten times the
// points, so a high bet does not skip levels. Level n runs from kStep * (n - 1) * n * (2n - 1) / 6 points to
// kStep * n * (n + 1) * (2n + 1) / 6, so it is kStep * n * n points long: level 2 takes about fifty spins of the
// smallest bet, level 10 a few thousand, level 50 months. A new account starts at level 1 with kStartXp points.
#include "backend/Account.h"
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv::levels {

inline constexpr int64_t kStartXp = 20;
inline constexpr int64_t kStep = 100;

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
