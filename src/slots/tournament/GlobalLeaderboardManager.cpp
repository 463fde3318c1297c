/*
 * Registers a component whose two named methods end in the same call: OnClickGlobalLeaderBoard
 * forwards to GetGlobalLeaderBoard, which has a fresh GlobalLeaderboardLoader send the request.
 */
#include "slots/tournament/GlobalLeaderboardManager.h"

#include "slots/tournament/GlobalLeaderboardLoader.h"

namespace hv {

void GlobalLeaderboardManager::Describe(Class<GlobalLeaderboardManager>& c) {
    c.Method("GetGlobalLeaderBoard", &GlobalLeaderboardManager::GetGlobalLeaderBoard);
    c.Method("OnClickGlobalLeaderBoard", &GlobalLeaderboardManager::OnClickGlobalLeaderBoard);
}
HV_COMPONENT(GlobalLeaderboardManager);

void GlobalLeaderboardManager::GetGlobalLeaderBoard() { GlobalLeaderboardLoader::GetGlobalLeaderBoard(); }

} // namespace hv
