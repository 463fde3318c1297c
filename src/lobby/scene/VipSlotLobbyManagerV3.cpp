/*
 * Opens the slot lobby for one lobby type, which is kept in UserProperty::LobbyType and goes out
 * with the requests. UpdateView settles that type before it asks for games and extras, and
 * OnClickMainLobby clears it on the fallback way back.
 */
#include "lobby/scene/VipSlotLobbyManagerV3.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewSwitchInfo.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Log.h"
#include "lobby/scene/AbstractLobbyManager.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

void VipSlotLobbyManagerV3::Describe(Class<VipSlotLobbyManagerV3>& c) {
    c.Extends<SlotLobbyManagerV3>();
    c.Method("OnClickMainLobby", &VipSlotLobbyManagerV3::OnClickMainLobby);
}

const ViewID* VipSlotLobbyManagerV3::OwnView() const { return &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView; }

// Covers only an unset type; an empty one is replaced in UpdateView before the requests go out.
std::string VipSlotLobbyManagerV3::VipLobbyType() { return UserProperty::LobbyType.value_or(kVipLobby); }

UpdateViewStatus VipSlotLobbyManagerV3::UpdateView(const ViewID* view, const Value& data) {
    // The data is either a lobby type or a switch record, and a text wins. Both are read before
    // the view is checked, so they count even when the call then fails for another view.
    if (auto type = data.Get<std::string>())
        UserProperty::LobbyType = *type;
    else if (auto info = data.As<ViewSwitchInfo>(); info && info->command == kBuyChipsCommand)
        isReqBuyChips = true;
    GorvikUtils::Log("*** UpdateView lobby manager");
    if (isEnableLobbyReadyBroadcast) BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(false)});
    if (!view || !OwnView()->Equals(view)) return UpdateViewStatus::Failed;
    // This must come before RequestExtra, which dereferences the type. Opened with no type or an
    // empty one, the lobby goes on as "VIP".
    if (!UserProperty::LobbyType || UserProperty::LobbyType->empty()) UserProperty::LobbyType = kVipLobby;
    TurnLandscape();
    PopulatedCachedData();
    RequestLobby(1, false);
    RequestExtra(*UserProperty::LobbyType);
    OnLobbyFilled.Invoke();
    return UpdateViewStatus::InComplete;
}

bool VipSlotLobbyManagerV3::HandsToGames(const GetSlotLobbyResponse* answer) const {
    return answer && answer->lobbyItemCategories && !answer->lobbyItemCategories->empty();
}

void VipSlotLobbyManagerV3::OnClickMainLobby() {
    if (RunVipButton()) return;
    LogInfo("Lobby", "VipSlotLobbyManagerV3 : OnClickMainLobby : carouselAndTallCardData is Empty");
    // Cleared before the main lobby loads, so the old type does not go along and a later opening
    // without a type starts from kVipLobby again.
    UserProperty::LobbyType.reset();
    if (auto controller = ViewController::pInstance())
        controller->LoadView(&ZENTGameState::SlotLobby().SlotLobbyView, {});
}

HV_COMPONENT(VipSlotLobbyManagerV3);

} // namespace hv
