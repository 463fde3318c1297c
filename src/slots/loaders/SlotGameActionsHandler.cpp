/*
 * Remembers the current game's id and provider, and opens that game again in the play mode of the
 * button clicked.
 */
#include "slots/loaders/SlotGameActionsHandler.h"

#include "slots/web/WebGameRequestData.h"

namespace hv {

void SlotGameActionsHandler::Describe(Class<SlotGameActionsHandler>& c) {
    c.Method("OnClickTournament", &SlotGameActionsHandler::OnClickTournament);
    c.Method("OnClickSocial", &SlotGameActionsHandler::OnClickSocial);
}
HV_COMPONENT(SlotGameActionsHandler);

// Each call replaces both values; a click uses the pair from the latest call.
void SlotGameActionsHandler::SetGameInfo(const std::string& gameId, const std::string& provider) {
    mGameId = gameId;
    mProvider = provider;
}

void SlotGameActionsHandler::OnClickTournament() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Tournament});
}

void SlotGameActionsHandler::OnClickSocial() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Classic});
}

} // namespace hv
