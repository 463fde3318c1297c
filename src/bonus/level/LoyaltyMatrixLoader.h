#pragma once
// Opens the VIP tier pop-up, the table of every tier of the loyalty programme. This version does not have it yet:
// the player is told so.
#include <string>

namespace hv {

class LoyaltyMatrixLoader {
public:
    /// `version` picks the pop-up's look; empty for the default one.
    static void GetLoyaltyMatrix(const std::string& version);
};

} // namespace hv
