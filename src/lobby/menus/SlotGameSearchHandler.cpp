/*
 * Opens the search pop-up from the lobby's button and hands it the category to search. The
 * template's own sub-lobby object takes precedence over the scene manager's canvas.
 */
#include "lobby/menus/SlotGameSearchHandler.h"
#include "app/config/SlotPopupConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "lobby/menus/SearchGameView.h"

namespace hv {

void SlotGameSearchHandler::Describe(Class<SlotGameSearchHandler>& c) {
    c.Field("_SubLobbyGO", &SlotGameSearchHandler::_SubLobbyGO);
    c.Method("OnClickSearch", &SlotGameSearchHandler::OnClickSearch);
}

void SlotGameSearchHandler::OnClickSearch() {
    auto manager = ZentSceneManager::LocalInstance();
    Ref<Object> subLobby = _SubLobbyGO ? _SubLobbyGO : (manager ? manager->SubLobbyCanvas() : nullptr);
    // The category row of an open sub-lobby; none showing (or no sub-lobby in this scene): all categories.
    auto row = subLobby ? subLobby->GetInChildren<SlotLobbyGameCategoryHandler>() : nullptr;
    // Assigned on each click, so a category from an earlier click does not linger once the
    // sub-lobby is closed.
    cid = row ? row->CID() : std::string();
    auto field = SlotLobbyGameCategoryHandler::InVipRoom() ? &SlotPopupConfig::_SearchGamePopupVIP
                                                           : &SlotPopupConfig::_SearchGamePopup;
    Ref<Object> popup = SlotPopupConfig::Open(field, manager ? manager->PopupCanvas() : nullptr);
    // The view reads cid when it sends a search, so setting it after opening is early enough.
    if (auto view = popup ? popup->GetInChildren<SearchGameView>(true) : nullptr) view->cid = cid;
}

HV_COMPONENT(SlotGameSearchHandler);

} // namespace hv
