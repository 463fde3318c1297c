/*
 * Turns a point total into a level and back into its bounds. Only the points are stored, as text
 * in the account's data; level, bounds and percentage are worked out from them on each call, so
 * they cannot drift apart.
 */
#include "backend/Levels.h"

#include "backend/VipTiers.h"

#include <algorithm>
#include <cmath>

namespace hv::levels {

namespace {
constexpr const char* kXpKey = "xp";
constexpr int64_t kBetRootsPerPoint = 4; // a point for every four of the total bet's square root

// Level 1 ends at 100 points, level 2 at 500, level 3 at 1400. Level 0 gives 0, which is where
// level 1 starts.
int64_t EndOf(int64_t level) { return kStep * level * (level + 1) * (2 * level + 1) / 6; }

int64_t WholeRoot(int64_t value) {
    if (value <= 0) return 0;
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
    // The root of a large value can be off after rounding to double; the two loops correct it in
    // whole numbers.
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}
} // namespace

Standing Of(int64_t xp) {
    Standing standing;
    standing.xp = xp < 0 ? 0 : xp;
    // An end belongs to the next level: 100 points is already level 2.
    while (standing.xp >= EndOf(standing.level))
        ++standing.level;
    standing.start = EndOf(standing.level - 1);
    standing.end = EndOf(standing.level);
    standing.percent = static_cast<int>((standing.xp - standing.start) * 100 / (standing.end - standing.start));
    return standing;
}

Standing Of(const Account& account) { return Of(account.data.Has(kXpKey) ? account.data[kXpKey].Int() : kStartXp); }

void SetXp(Account& account, int64_t xp) { account.data.SetText(kXpKey, std::to_string(std::max<int64_t>(0, xp))); }

// A total bet of 10000 has the root 100 and earns 25 points; one below 16 still earns 1.
Standing AddSpin(Account& account, int64_t totalBet) {
    SetXp(account, Of(account).xp + std::max<int64_t>(1, WholeRoot(totalBet) / kBetRootsPerPoint));
    return Of(account);
}

Json Block(const Account& account, const std::string& baseUrl) {
    const Standing standing = Of(account);
    Json level = Json::MakeObject();
    level.SetText("uuid", account.Id())
        .SetText("lvl", std::to_string(standing.level))
        .SetText("xp", std::to_string(standing.xp))
        .SetText("lvlp", std::to_string(standing.percent))
        .SetText("stpt", std::to_string(standing.start))
        .SetText("endpt", std::to_string(standing.end))
        .SetText("nxtLvl", std::to_string(standing.level + 1))
        .SetText("lylt", viptiers::Of(standing.level).name)
        .SetText("img", viptiers::Picture(viptiers::Of(standing.level), baseUrl)); // its bar is *_bar.png beside it
    return level;
}

} // namespace hv::levels
