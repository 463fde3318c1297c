#include "social/PlayerCard.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Log.h"

namespace hv {

void SlotGamePlayerFeatureSelectionHandler::OnClickShowFeaturePopup(const std::shared_ptr<PlayerRank>&) {
    NotYetAvailable("SOCIAL_FEATURE_PLAYER_CARD");
}

void EmojiListHandler::OnClickShowEmojis() { NotYetAvailable("SOCIAL_FEATURE_EMOJIS"); }

void ProfileLoader::GetOtherUserProfile(const std::string& playerId, bool) {
    LogInfo("Social", "profile of {}", playerId);
    NotYetAvailable("SOCIAL_FEATURE_PLAYER_PROFILE");
}

} // namespace hv
