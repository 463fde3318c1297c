#pragma once
// What the game headers show of the player, read from the user state: the name and the tier of the level block.
#include <string>

namespace hv {

class SlotPlayerInfo {
public:
    /// Whether the player's level block is known yet.
    static bool HasLevel();
    /// The tier name of the level block, empty when none is known.
    static std::string TierName();
    static std::string Name();
};

} // namespace hv
