/*
 * Answers questions about tiers from two constant tables, one of tiers and one of perks. Of picks
 * a tier by level, and Matrix joins both tables into one JSON row per tier, in table order. The
 * tables are tied by position alone, so a tier that is added or moved needs the same change in
 * each perk's values.
 */
#include "backend/VipTiers.h"

#include <array>

namespace hv::viptiers {

namespace {

constexpr const char* kArt = "/lobby/art/";

// Kept in ascending order of last level, since Of stops at the first tier that reaches the level.
// The lookup never reads `from`, so the ranges must be kept adjoining by hand.
constexpr std::array<Tier, 5> kTiers{{
    {"Bronze", 1, 9, "tier_bronze.svg", "#C07A3E", "5%"},
    {"Silver", 10, 19, "tier_silver.svg", "#A9B1BE", "10%"},
    {"Gold", 20, 34, "tier_gold.svg", "#E3B22E", "20%"},
    {"Platinum", 35, 49, "tier_platinum.svg", "#9FC3D9", "35%"},
    {"Diamond", 50, 99, "tier_diamond.svg", "#5FD3F0", "50%"},
}};

struct Perk {
    const char* key;
    // The size must match kTiers. A value left out of an initialiser would be a null pointer, not
    // an empty text, so a missing perk is written as "".
    const char* value[5]; // per tier; empty where the tier has none
};

constexpr std::array<Perk, 3> kPerks{{
    {"Daily", {"+1,000", "+2,500", "+5,000", "+10,000", "+20,000"}},
    {"Hourly", {"", "+10%", "+20%", "+35%", "+50%"}},
    {"Lounge", {"", "", "Yes", "Yes", "Yes"}},
}};

} // namespace

const Tier& Of(int level) {
    // Level 19 passes Bronze (9) and stops at Silver (19). Zero or a negative level gives Bronze.
    for (const Tier& tier : kTiers)
        if (level <= tier.to) return tier;
    return kTiers.back();
}

// The art path begins with a slash, so `baseUrl` is expected without one at its end.
std::string Picture(const Tier& tier, const std::string& baseUrl) { return baseUrl + kArt + tier.picture; }

Json Matrix() {
    Json rows = Json::MakeArray();
    for (size_t t = 0; t < kTiers.size(); ++t) {
        const Tier& tier = kTiers[t];
        Json perks = Json::MakeArray();
        for (const Perk& perk : kPerks) {
            Json line = Json::MakeObject();
            line.SetText("key", perk.key).SetText("value", perk.value[t]);
            perks.Push(line);
        }
        Json bonus = Json::MakeArray();
        bonus.PushText(tier.bonus).PushText("on every purchase");
        // "img" is the bare file name; the folder's address is not part of the row.
        Json row = Json::MakeObject();
        row.SetText("lylt", tier.name)
            .SetText("title", std::string(tier.name) + " club")
            .SetText("ltr", std::to_string(tier.from))
            .SetText("etr", std::to_string(tier.to))
            .SetText("img", tier.picture)
            .SetText("db", std::string(tier.bonus) + " extra chips")
            .Set("dbarr", bonus)
            .SetText("hc", tier.colour)
            .Set("vipPerkMsgContent", perks);
        rows.Push(row);
    }
    return rows;
}

} // namespace hv::viptiers
