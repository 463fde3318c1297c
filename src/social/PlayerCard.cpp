/*
 * Answers both taps by passing a fixed feature key to NotYetAvailable; the ranking record is not
 * read.
 */
#include "social/PlayerCard.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Log.h"

namespace hv {

void SlotGamePlayerFeatureSelectionHandler::OnClickShowFeaturePopup(const std::shared_ptr<PlayerRank>&) {
    NotYetAvailable("SOCIAL_FEATURE_PLAYER_CARD");
}

void EmojiListHandler::OnClickShowEmojis() { NotYetAvailable("SOCIAL_FEATURE_EMOJIS"); }

} // namespace hv
