/*
 * Fills the screen of a web slot game from its load answer and routes the way back to the lobby.
 * LoadGame writes the balance and the player to the header first, then passes the same game record
 * to whichever panels and buttons are bound. Each reference may be empty, so each is tested before
 * use.
 */
#include "slots/web/SlotGameWebController.h"
#include "app/core/ServerAmount.h"

#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "base/Text.h"
#include "slots/loaders/SlotGameActionsHandler.h"
#include "slots/machine/AbstractGameHeaderHandler.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/machine/SlotPlayerInfo.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/SlotLeaderBoard.h"
#include "slots/tournament/SlotSoloHandler.h"
#include "slots/tournament/SlotTournamentHandler.h"

namespace hv {

namespace {
constexpr int kNameLimit = 12;
}

// The registered names are plain text: renaming a member in C++ does not change the name it is
// registered under.
void SlotGameWebController::Describe(Class<SlotGameWebController>& c) {
    c.Extends<AbstractGameController>();
    c.Field("_GameHeaderHandler", &SlotGameWebController::_GameHeaderHandler);
    c.Field("mSlotLeaderBoard", &SlotGameWebController::mSlotLeaderBoard);
    c.Field("slotGameActionsHandler", &SlotGameWebController::slotGameActionsHandler);
    c.Field("_SlotTournamentHandler", &SlotGameWebController::_SlotTournamentHandler);
    c.Field("_SlotSoloHandler", &SlotGameWebController::_SlotSoloHandler);
    c.Method("OnClickLobby", &SlotGameWebController::OnClickLobby);
}
HV_COMPONENT(SlotGameWebController);

// Data that is not a SlotGameResponse ends the load before anything is touched, so the screen
// keeps what it showed.
void SlotGameWebController::LoadGame(Value sceneData) {
    auto game = sceneData.As<SlotGameResponse>();
    if (!game) return;
    // The field holds a plain Component, so the cast decides whether it is a header; an absent one
    // or another type skips the whole block.
    auto* header = _GameHeaderHandler ? dynamic_cast<AbstractGameHeaderHandler*>(_GameHeaderHandler.Get()) : nullptr;
    if (header) {
        header->SetChipsBalance(game->chipBalance, false);
        // The header has already taken the balance as text; the stored balance changes only when
        // that text yields an amount.
        if (auto balance = ServerAmount::Chips(game->chipBalance, "web game load"))
            UserProperty::ChipBalanceDecimal(*balance);
        // Name, tier and pictures come with the player's level block; without it they stay as they were.
        if (SlotPlayerInfo::HasLevel()) {
            header->SetUserName(GorvikUtils::WrapText(SlotPlayerInfo::Name(), kNameLimit));
            // From here on an empty text leaves the header's present tier or picture in place
            // instead of blanking it; the name above is set without that test.
            if (!SlotPlayerInfo::TierName().empty()) header->SetLoyaltyTier(ToUpper(SlotPlayerInfo::TierName()));
            if (!SlotPlayerInfo::TierImage().empty()) header->SetLevelVipImage(SlotPlayerInfo::TierImage());
            if (!SlotPlayerInfo::TierBarImage().empty()) header->SetLevelImage(SlotPlayerInfo::TierBarImage());
            if (!SlotPlayerInfo::Avatar().empty()) header->UserAvatar(SlotPlayerInfo::Avatar());
        }
    }
    if (_SlotTournamentHandler) _SlotTournamentHandler->GetGameDetails(game);
    if (_SlotSoloHandler) _SlotSoloHandler->SetGame(game);
    if (mSlotLeaderBoard) mSlotLeaderBoard->SetGame(game);
    if (slotGameActionsHandler) slotGameActionsHandler->SetGameInfo(game->gameId, game->provider);
}

// Just one way out runs: the tournament handler comes first, then the leader board, and the direct
// exit only when neither is bound.
void SlotGameWebController::OnClickLobby() {
    if (_SlotTournamentHandler) return _SlotTournamentHandler->OnClickBack();
    if (mSlotLeaderBoard) return mSlotLeaderBoard->OnClickBack();
    SlotNeighbours::Get().LeaveToLobby();
}

} // namespace hv
