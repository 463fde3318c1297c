#pragma once
// The sub-lobby pop-up: a whole category's games in a grid, opened by a row's see-all. While it is open, the game
// search looks in its category only.
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"

namespace hv {

class LobbySubGameView final : public SlotLobbyGameCategoryHandler {
public:
    static void Describe(Class<LobbySubGameView>& c);
    void OnClickClose() { Destroy(Owner()); }
    void PopupTurnedOff() override { OnClickClose(); }
};

} // namespace hv
