#pragma once
// Tells the player that the chips do not cover the game's smallest bet, with the server's message. Buying chips
// goes to the store; closing just closes.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class SlotLowCreditsPopupHandler final : public AssetParser {
public:
    static void Describe(Class<SlotLowCreditsPopupHandler>& c);

    Ref<Label> lblMessage;

    /// Data: [the server's AlertMessage]; its text is shown.
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickBuyChips();
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }
};

} // namespace hv
