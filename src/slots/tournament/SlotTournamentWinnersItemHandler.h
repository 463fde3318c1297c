#pragma once
// One winner of a finished tournament: avatar, VIP picture and frame, name, level, score, prize, a badge for the
// first four places and a highlight on the player's own row.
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
    Ref<Object> highlightMeGo;
    int userNameLength = 10;

    /// Data: [PlayerRank, ...]; nothing without a rank first.
    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
};

} // namespace hv
