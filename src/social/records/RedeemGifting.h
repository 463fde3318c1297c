#pragma once
// The answer to collecting gifts: the player's chip balance afterwards and the service's status block.
#include "base/Value.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

struct SocialFriendsResponse;

struct ChipsGifting : Record {
    std::string Balance;
    static std::shared_ptr<ChipsGifting> Parse(std::string_view json);
};

struct RedeemGifting : Record {
    std::shared_ptr<ChipsGifting> Chips;
    std::shared_ptr<SocialFriendsResponse> Status;
    /// Nothing for text that is not an object with members.
    static std::shared_ptr<RedeemGifting> Parse(std::string_view json);
};

} // namespace hv
