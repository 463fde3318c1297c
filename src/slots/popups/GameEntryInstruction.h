#pragma once
// Opens a provider's entry instructions before one of its games, when the stored lobby answer has some for it.
// Header-only: the lobby tile and the unlock pop-up call it from folders that do not link the slots.
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "slots/lobby/GameEntryPopupInfo.h"

namespace hv {

struct GameEntryInstruction {
    /// The entry of the provider, when the player must read one first.
    static std::shared_ptr<GameEntryPopupInfo> For(const std::string& provider) {
        return GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, provider);
    }
    /// Shows the entry with `listener` (an IGameEntryInstructionActionListener) told on continue. False, and
    /// nothing shown, when there is no entry, table, template or pop-up canvas.
    static bool Show(const std::shared_ptr<GameEntryPopupInfo>& entry, Ref<Component> listener) {
        auto config = entry ? SlotPopupConfig::Current() : nullptr;
        if (!config || config->_SlotGameEntryInstructionPopup.empty()) return false;
        Ref<Object> popup = SlotPopupConfig::Show(config->_SlotGameEntryInstructionPopup.name);
        auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>();
        if (!handler) return false;
        handler->SetAsset(Value(listener), Args{Value(entry)});
        return true;
    }
};

} // namespace hv
