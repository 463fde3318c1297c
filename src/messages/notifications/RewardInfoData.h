#pragma once
// The reward part that many payloads share: the chips and loyalty coins a notification granted, each with the
// new balance and the amount granted, as the server's texts.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct ChipsData : Record {
    std::optional<std::string> balance, purchased;
    explicit ChipsData(const Json& node);
};

struct LoyaltyCoinsData : Record {
    std::optional<std::string> balance, purchased;
    explicit LoyaltyCoinsData(const Json& node);
};

struct RewardInfoData : Record {
    std::shared_ptr<LoyaltyCoinsData> loyaltyData; // "coins", when present
    std::shared_ptr<ChipsData> chipsData;          // "chips", when present
    RewardInfoData() = default;
    explicit RewardInfoData(const Json& node) { ParseReward(node); }

protected:
    void ParseReward(const Json& node);
};

/// A level reached: the level, its points and the player's look. Texts stay absent when the key is.
struct LevelupData : RewardInfoData {
    std::optional<std::string> lvl, lvld, lvlp, stpt, endpt, xp, loyltPt, loyltyimg, avUrl, avOutline, lyltImg,
        displayName;
    explicit LevelupData(const Json& node);
};

} // namespace hv
