#pragma once
// What the game headers show of the player, read from the user state: the name, the avatar, and the tier of the
// level block with its picture.
#include <string>

namespace hv {

class SlotPlayerInfo {
public:
    /// Whether the player's level block is known yet.
    static bool HasLevel();
    /// The tier name of the level block, empty when none is known.
    static std::string TierName();
    static std::string Name();
    /// The address of the tier's picture in the level block, empty when none is known.
    static std::string TierImage();
    /// The tier's bar picture (see SlotUserInfo::LoyaltyBarImg), empty when none is known.
    static std::string TierBarImage();
    static std::string Avatar();
};

} // namespace hv
