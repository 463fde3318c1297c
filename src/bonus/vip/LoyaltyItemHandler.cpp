/*
 * Fills one row of the tier table and picks its look. SetAsset goes through the data by type,
 * storing the row's starting level, the player's level and the tier name in members, and only then
 * compares them, so the items may come in any order. The name decides the highlight; without a
 * match the two levels decide between the completed and the normal look.
 */
#include "bonus/vip/LoyaltyItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "base/NumberFormat.h"
#include "bonus/vip/LoyaltyMatrixRecords.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"

namespace hv {

HV_COMPONENT(LoyaltyItemHandler);

void LoyaltyItemHandler::Describe(Class<LoyaltyItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lyltName", &LoyaltyItemHandler::lyltName);
    c.Field("levelToReach", &LoyaltyItemHandler::levelToReach);
    c.Field("bonusValue", &LoyaltyItemHandler::bonusValue);
    c.Field("purchaseType", &LoyaltyItemHandler::purchaseType);
    c.Field("isShowTitleInsteadLoyaltyName", &LoyaltyItemHandler::isShowTitleInsteadLoyaltyName);
    c.Field("loyaltyIconSprite", &LoyaltyItemHandler::loyaltyIconSprite);
    c.Field("highlightSprite", &LoyaltyItemHandler::highlightSprite);
    c.Field("completedSprite", &LoyaltyItemHandler::completedSprite);
    c.Field("normalSprite", &LoyaltyItemHandler::normalSprite);
    c.Field("perkKeys", &LoyaltyItemHandler::perkKeys);
    c.Field("perkValues", &LoyaltyItemHandler::perkValues);
    c.Field("dots", &LoyaltyItemHandler::dots);
    c.Field("plus", &LoyaltyItemHandler::plus);
    c.Field("isAddLevelPrefix", &LoyaltyItemHandler::isAddLevelPrefix);
    c.Field("ignoreHighlightColor", &LoyaltyItemHandler::ignoreHighlightColor);
    c.Field("isVersion2", &LoyaltyItemHandler::isVersion2);
}

namespace {
void Show(const Ref<Image>& image, bool on) {
    if (image) image->Owner()->SetActive(on);
}
} // namespace

void LoyaltyItemHandler::SetAsset(Value, const Args& data) {
    for (const Value& item : data) {
        if (auto row = item.As<LoyaltyMatrix>()) {
            SetText(lyltName, isShowTitleInsteadLoyaltyName ? row->LevelTitle : row->loyalty);
            if (loyaltyIconSprite && !row->image.empty()) loyaltyIconSprite->SetAsset(Value(), Args{Value(row->image)});
            _lvlToReach = row->tier;
            // A tier from 5 to 10 reads "LEVEL 5", or "LEVEL 5-10" with isVersion2; without the
            // prefix it is "5" or "5-10".
            std::string levels = FormatShortest(row->tier);
            if (isVersion2) levels += "-" + FormatShortest(row->etrTier);
            SetText(levelToReach, isAddLevelPrefix ? "LEVEL " + levels : levels);
            hexColor = row->highlightColor;
            // Both labels must be there before either is filled; a single entry fills bonusValue
            // and leaves purchaseType as it was.
            if (bonusValue && purchaseType && !row->dbName.empty()) {
                bonusValue->SetText(row->dbName[0]);
                if (row->dbName.size() > 1) purchaseType->SetText(row->dbName[1]);
            }
            // Only the perk lines the template has room for.
            for (size_t j = 0; j < row->PerksList.size() && j < perkKeys.size() && j < perkValues.size(); ++j) {
                const auto& perk = row->PerksList[j];
                if (!perk->Key.empty()) SetText(perkKeys[j], perk->Key);
                if (!perk->Val.empty()) {
                    // The row has one plus and one dots object for all its perks, so a mix of
                    // perks with and without a value switches on both.
                    if (plus) plus->SetActive(true);
                    SetText(perkValues[j], perk->Val);
                } else {
                    if (dots) dots->SetActive(true);
                    SetText(perkValues[j], "–");
                }
            }
        } else if (auto name = item.Get<std::string>()) {
            currTier = *name;
        } else if (auto level = item.Get<float>()) {
            _currentLvl = *level;
        }
    }
    // Without a tier name the texts are filled but the look stays as it is.
    if (currTier.empty()) return;
    // Returning from this branch keeps the level test below away from the player's own tier: with
    // the player at 23 in a tier starting at 20, that test would mark it completed and hide the
    // highlight.
    if (lyltName && lyltName->Text() == currTier) {
        Show(highlightSprite, true);
        // The leading "#" is cut off before the conversion; a text of fewer than two characters
        // leaves the sprite's colour alone.
        if (highlightSprite && !ignoreHighlightColor && hexColor.size() > 1)
            highlightSprite->SetColor(GorvikUtils::HexToColor(hexColor.substr(1)));
        Show(completedSprite, false);
        Show(normalSprite, false);
        return;
    }
    // With the player at 23, a tier starting at 10 is completed and one starting at 30 is normal.
    if (_lvlToReach < _currentLvl) {
        Show(completedSprite, true);
        Show(normalSprite, false);
    } else if (_lvlToReach > _currentLvl) {
        Show(normalSprite, true);
        Show(completedSprite, false);
    }
    if (_lvlToReach != _currentLvl) Show(highlightSprite, false);
}

} // namespace hv
