#pragma once
// The sweepstakes pop-up, opened by the alert command "SWEEPSTAKES" with the draw's id: the draw's title and line,
// the player's own entries, the ways to earn entries, the winners and the rules.
#include "app/core/AssetParser.h"
#include "operator/sweepstakes/SweepStakesData.h"

namespace hv {

class Label;

class SweepStakesPopupHandler final : public AssetParser {
public:
    static constexpr const char* kTemplate = "operator/SweepStakesPopup";
    static void Describe(Class<SweepStakesPopupHandler>& c);

    /// Fetches the draw `sweepId` behind the busy dialog and opens the pop-up on it; an empty id opens nothing.
    static void GetSweepStakes(const std::string& sweepId);

    void SetAsset(Value target, const Args& data) override;
    void OnClickClose() { Destroy(Owner()); }
    void TermsAndConditions();
    void PopupTurnedOff() override { OnClickClose(); }

    Ref<Label> tittle, subTittle;
    std::string prefabSweepStakeItem, prefabWinnersItem;
    Ref<Object> userSweepStakeItem, waysList, winnersList, goTos;

private:
    void FillContent();
    std::shared_ptr<SweepStakesData> dgData;
};

/// A row of the pop-up's lists: a way to earn entries (or the player's own line) shows its text and entries, a
/// winner their place and prize.
class SweepStakesItemHandler final : public AssetParser {
public:
    static void Describe(Class<SweepStakesItemHandler>& c);
    void SetAsset(Value target, const Args& data) override;
    Ref<Label> lblMissionDescription, lblTicketCount;
};

} // namespace hv
