#pragma once
// One row of the VIP tier table: the tier's name (or its title), picture, the levels it spans, its bonus and the
// perk lines the template has room for. The player's tier shows its highlight in the tier's colour; a tier the
// player has passed shows its completed look, one still ahead its normal look.
#include "app/core/AssetParser.h"
#include <string>
#include <vector>

namespace hv {

class Image;
class LazyLoader;

class LoyaltyItemHandler final : public AssetParser {
public:
    static void Describe(Class<LoyaltyItemHandler>& c);

    // Set in the template.
    Ref<Label> lyltName, levelToReach, bonusValue, purchaseType;
    bool isShowTitleInsteadLoyaltyName = false;
    Ref<LazyLoader> loyaltyIconSprite;
    Ref<Image> highlightSprite, completedSprite, normalSprite;
    std::vector<Ref<Label>> perkKeys, perkValues; // one pair a perk line
    Ref<Object> dots, plus;
    bool isAddLevelPrefix = true;
    bool ignoreHighlightColor = false;
    bool isVersion2 = false;

    /// Data: [LoyaltyMatrix, the player's level (a float), the player's tier name].
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override {}

private:
    std::string hexColor, currTier;
    float _lvlToReach = 0, _currentLvl = 0;
};

} // namespace hv
