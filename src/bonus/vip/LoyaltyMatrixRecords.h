#pragma once
// The VIP tier table as the authentication service answers it: every tier of the loyalty programme in order (its
// name, picture, the levels it spans, its bonus and perks), the player's level block and the name of the player's
// tier. The tier names come from the server. Missing keys leave their fields empty.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// One perk line of a tier.
struct VipPerksContent : Record {
    std::string Key, Val;
    static std::shared_ptr<VipPerksContent> Parse(const Json& node);
};

/// One tier: a row of the tier table.
struct LoyaltyMatrix : ListItemData {
    std::string loyalty; // the tier's name
    float tier = 0;      // the level it starts at
    float etrTier = 0;   // the level it ends at
    std::string image;   // its picture's address
    std::string multiplier;
    std::vector<std::string> dbName; // the bonus value, then what it applies to
    std::vector<std::shared_ptr<VipPerksContent>> PerksList;
    std::string highlightColor; // "#RRGGBB"
    std::string LevelTitle;

    static std::shared_ptr<LoyaltyMatrix> Parse(std::string_view text);
    static std::shared_ptr<LoyaltyMatrix> Parse(const Json& node);
};

struct SlotUserLevelInfo : Record {
    std::string level, desc;
};

struct GetLoyaltyMatrixResponse : Record {
    std::string path; // the pictures' base address
    ListItemsPtr LoyalityMatrixList = std::make_shared<ListItems>();
    std::shared_ptr<SlotUserLevelInfo> userInfo;
    std::string currTier, lvlStartPt, lvlEndPt, nxtLevel, desc;

    /// The row index of the player's tier, or -1.
    int CurrentTierIndex() const;
    /// Nothing for missing or blank text, or an object without members.
    static std::shared_ptr<GetLoyaltyMatrixResponse> Parse(std::string_view text);
};

} // namespace hv
