#pragma once
// The VIP tiers of the loyalty programme: each begins at a level and ends before the next one's, with its picture,
// its highlight colour, the bonus it adds to purchases and its perks. The tier of a player follows their level.
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv::viptiers {

struct Tier {
    const char* name;
    int from, to; // levels; `to` is the last level of the tier
    const char* picture;
    const char* colour;
    const char* bonus; // extra chips on every purchase
};

/// The tier of a level (the last one for any level past its start).
const Tier& Of(int level);
/// The tier's picture's address under `baseUrl`.
std::string Picture(const Tier& tier, const std::string& baseUrl);
/// The rows of the tier table: {"lylt", "ltr", "etr", "img", "db", "dbarr", "hc", "title", "vipPerkMsgContent"}.
Json Matrix();

} // namespace hv::viptiers
