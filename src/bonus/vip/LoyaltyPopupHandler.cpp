/*
 * Holds the table's data until the pop-up is ready, then fills the texts and the grid. SetAsset
 * stores the data; PopupTurnedOn uses it and clears it.
 */
#include "bonus/vip/LoyaltyPopupHandler.h"

#include "bonus/vip/LoyaltyMatrixRecords.h"
#include "engine/widgets/Label.h"
#include "ui/lists/GridViewManager.h"

namespace hv {

HV_COMPONENT(LoyaltyPopupHandler);

void LoyaltyPopupHandler::Describe(Class<LoyaltyPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_gridViewManager", &LoyaltyPopupHandler::_gridViewManager);
    c.Field("lblBonusDesc", &LoyaltyPopupHandler::lblBonusDesc);
    c.Field("lblULBonusDesc", &LoyaltyPopupHandler::lblULBonusDesc);
    c.Field("isPopupAnimationEnabled", &LoyaltyPopupHandler::isPopupAnimationEnabled);
    c.Method("OnClickClose", &LoyaltyPopupHandler::OnClickClose);
}

void LoyaltyPopupHandler::SetAsset(Value, const Args& data) {
    mDataList = data;
    if (!isPopupAnimationEnabled) PopupTurnedOn();
}

void LoyaltyPopupHandler::PopupTurnedOn() {
    for (const Value& item : mDataList) {
        auto answer = item.As<GetLoyaltyMatrixResponse>();
        if (!answer) continue;
        if (!answer->desc.empty()) SetText(lblBonusDesc, answer->desc);
        if (answer->userInfo && !answer->userInfo->desc.empty()) SetText(lblULBonusDesc, answer->userInfo->desc);
        if (!_gridViewManager) continue;
        // A missing level block, or a level text that is no number, counts as level 0.
        const float level =
            answer->userInfo ? static_cast<float>(ParseNumber(answer->userInfo->level).value_or(0)) : 0.f;
        _gridViewManager->SetList(answer->LoyalityMatrixList, nullptr, 0, Args{Value(level), Value(answer->currTier)});
        // The list is set before the scrolling, since the index refers to its rows.
        mScrolledTo = answer->CurrentTierIndex();
        _gridViewManager->MoveScrollToSelectedIndex(mScrolledTo);
    }
    // Clearing the data makes a second call do nothing until SetAsset brings a new table.
    mDataList = Args{};
}

} // namespace hv
