// Components that the tests' templates name but no test code calls: referring to each one's description links its
// file (and with it its registration) into the test program.
#include "bonus/HourlyBonusCollector.h"
#include "lobby/header/SlotGameHeaderHandler.h"
#include "lobby/menus/LobbySubGameView.h"
#include "lobby/menus/SearchGameView.h"
#include "lobby/menus/SlotGameSearchHandler.h"
#include "lobby/scene/LobbyCarouselListItemHandler.h"
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"
#include "lobby/scene/SlotLobbyGamesV3.h"
#include "lobby/tiles/GameFavoritesHandler.h"
#include "lobby/tiles/SlotGameItem.h"
#include "store/balance/HVUserBalanceHandler.h"

namespace hv::test {

extern const void* const kLinkedComponents[];
const void* const kLinkedComponents[] = {
    reinterpret_cast<const void*>(&HourlyBonusCollector::Describe),
    reinterpret_cast<const void*>(&SlotGameHeaderHandler::Describe),
    reinterpret_cast<const void*>(&SlotLobbyGameCategoryHandler::Describe),
    reinterpret_cast<const void*>(&SlotLobbyGamesV3::Describe),
    reinterpret_cast<const void*>(&GameFavoritesHandler::Describe),
    reinterpret_cast<const void*>(&SlotGameItem::Describe),
    reinterpret_cast<const void*>(&SearchGameView::Describe),
    reinterpret_cast<const void*>(&SlotGameSearchHandler::Describe),
    reinterpret_cast<const void*>(&LobbySubGameView::Describe),
    reinterpret_cast<const void*>(&LobbyCarouselListItemHandler::Describe),
    reinterpret_cast<const void*>(&HVUserBalanceHandler::Describe),
};

} // namespace hv::test
