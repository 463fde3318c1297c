/*
 * Registers the sub-lobby pop-up on top of SlotLobbyGameCategoryHandler's description and exposes
 * OnClickClose by name.
 */
#include "lobby/menus/LobbySubGameView.h"

namespace hv {

void LobbySubGameView::Describe(Class<LobbySubGameView>& c) {
    c.Extends<SlotLobbyGameCategoryHandler>();
    c.Method("OnClickClose", &LobbySubGameView::OnClickClose);
}

HV_COMPONENT(LobbySubGameView);

} // namespace hv
