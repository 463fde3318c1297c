#pragma once
// One winner of a finished tournament: avatar, VIP picture and frame, name, level, score, prize, a badge for the
// first three places, a numbered one for the others, and a highlight on the player's own row.
#include "app/core/AssetParser.h"

namespace hv {

class Label;
class LazyLoader;

class SlotTournamentWinnersItemHandler final : public AssetParser {
public:
    static void Describe(Class<SlotTournamentWinnersItemHandler>& c);

    Ref<Label> lblLevel, lblName, lblScore, lblPays;
    Ref<LazyLoader> sprtUserAvatar, vipImage, avatarOutline;
    Ref<Object> firstRankGo, secondRankGo, thirdRankGo, fourthRankGo;
    /// The number on the plain badge, which serves every place after the third (a fifth place had no badge).
    Ref<Label> lblRankNumber;
    /// A text key with {0} for the level ("Level {0}"): the word and the number in one label, whatever its length
    /// in the player's language. Empty: the level alone.
    std::string levelFormat;
    Ref<Object> highlightMeGo;
    int userNameLength = 10;

    /// Data: [PlayerRank, ...]; nothing without a rank first.
    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
};

} // namespace hv
