#pragma once
// One row of the gifting lists (a friend to send chips to, a gift waiting to be collected) and of the invite lists.
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

class Json;

struct FriendsGifting : ListItemData {
    std::string Id; // the other player: the friend, the gift's sender or the invited player
    std::string Name;
    bool DisableBtn = false;
    std::string Avatar;
    int GiftId = 0;
    double GiftValue = 0;
    std::string Message, Status, GiftUrl, UserLevel, RewardTxt, Title, AvatarOutLine, LoyaltyImg, Rank;
    bool IsInviteRequestSent = false; // set by the client on the rows of sent invites

    /// A row that holds a gift to collect.
    bool HasGift() const { return GiftId > 0 && GiftValue > 0; }
    /// Nothing for an absent node or one without members; each field only from a key that is there.
    static std::shared_ptr<FriendsGifting> Parse(const Json& node);
    static std::shared_ptr<FriendsGifting> Parse(std::string_view json);
};

} // namespace hv
