#pragma once
// The in-game social touches of a ranking row: the player card of another player and the emoji picker of the
// player's own row. This version has neither card nor picker: each entry tells the player so and leaves nothing
// busy.
#include <memory>
#include <string>

namespace hv {

struct PlayerRank;

class SlotGamePlayerFeatureSelectionHandler {
public:
    /// The card of the player of a ranking row.
    static void OnClickShowFeaturePopup(const std::shared_ptr<PlayerRank>& playerRank);
};

class EmojiListHandler {
public:
    /// The emoji picker, on its first page.
    static void OnClickShowEmojis();
};

} // namespace hv
