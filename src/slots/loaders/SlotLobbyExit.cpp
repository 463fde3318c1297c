/*
 * Picks a lobby view from the player's lobby type and asks the navigator to load it.
 */
#include "slots/loaders/SlotLobbyExit.h"

#include "app/config/ApplicationConfig.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"

namespace hv {

namespace {
constexpr const char* kVipLobby = "VIP";
}

const ViewID* SlotLobbyExit::LobbyView() {
    // An unset type counts as empty text, so it leads to the app's lobby screen like any value but
    // "VIP".
    if (UserProperty::LobbyType.value_or("") == kVipLobby) return &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView;
    return ApplicationConfig::Instance().LobbyScreen();
}

void SlotLobbyExit::Open() {
    if (!ViewController::IsActive()) return;
    if (const ViewID* view = LobbyView()) ViewController::pInstance()->LoadView(view);
}

} // namespace hv
