#pragma once
// The pop-up that confirms a linked card: the server's message, the gift and the card; closing it flies the new chip
// balance from the pop-up's chip icon to the header.
#include "app/core/AssetParser.h"
#include "operator/card/TrellisCardInfo.h"

namespace hv {

class Label;

class TrellisCardLinkedHandler final : public AssetParser {
public:
    static void Describe(Class<TrellisCardLinkedHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }

    Ref<Label> lblReward, lblLinkMessage, lblCardName;
    Ref<Object> chipIcon, rewardGroup;
    std::string chipBalance, loyaltyBalance;

private:
    bool mClosed = false;
};

} // namespace hv
