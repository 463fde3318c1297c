#pragma once
// The VIP tier pop-up: every tier of the loyalty programme as a row of a grid, the player's tier picked out and
// scrolled to, with the programme's description and the player's own bonus. Filled once its opening animation has
// ended (at once without one). The close button and the end of the closing animation destroy it.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class GridViewManager;
struct GetLoyaltyMatrixResponse;

class LoyaltyPopupHandler final : public AssetParser {
public:
    static void Describe(Class<LoyaltyPopupHandler>& c);

    // Set in the template.
    Ref<GridViewManager> _gridViewManager;
    Ref<Label> lblBonusDesc, lblULBonusDesc;
    bool isPopupAnimationEnabled = true;

    /// Data: [GetLoyaltyMatrixResponse].
    void SetAsset(Value target, const Args& data) override;
    void PopupTurnedOn() override;
    void PopupTurnedOff() override { DeInit(); }
    void OnClickClose() { DeInit(); }
    /// The row the grid was last scrolled to: the player's tier, or -1.
    int ScrolledTo() const { return mScrolledTo; }

private:
    Args mDataList;
    int mScrolledTo = -1;
};

} // namespace hv
