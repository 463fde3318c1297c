#pragma once
// A game provider's entry instructions: a title, the lines to read and the buttons' captions. Continue tells the
// opener (the tile or pop-up that wanted to open the game) with the first button's command, then closes; close
// only closes, and the game stays shut.
#include "app/core/AssetParser.h"
#include <memory>
#include <vector>

namespace hv {

class Label;
struct GameEntryPopupInfo;

class SlotGameEntryInstructionPopupHandler final : public AssetParser {
public:
    static void Describe(Class<SlotGameEntryInstructionPopupHandler>& c);

    Ref<Label> Title;
    std::vector<Ref<Label>> Messages;
    std::vector<Ref<Label>> BtnText;

    /// Target: the opener, told on continue when it is an IGameEntryInstructionActionListener. Data:
    /// [GameEntryPopupInfo].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickContinue();
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }

private:
    std::shared_ptr<GameEntryPopupInfo> gameEntryPopupInfo;
    Ref<Component> listener;
};

} // namespace hv
