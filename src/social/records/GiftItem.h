#pragma once
// The gift catalogue: what a player can send a friend. A system gift is sent with its button; a virtual one is
// bought and, in a slot game, shows on the receiver's box.
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

class Json;

enum class GiftType { SYSTEM = 0, VIRTUAL = 1 };

struct GiftItem : ListItemData {
    std::string GiftItemId; // sent back with the gift
    GiftType Type = GiftType::SYSTEM;
    std::string Name, CreditFundType, CreditValue, DebitFundType, DebitValue, AppIdentifier;
    std::string ImageURL, OuterImageURL; // the catalogue's base address joined directly with the item's names
    std::string OrderNo, ButtonName;
    bool EnableSystemGift = false;
    bool EnableVirGift = false;

    /// Nothing for an absent node or one whose "giftType" is neither SYSTEM nor VIRTUAL.
    static std::shared_ptr<GiftItem> Parse(const Json& node, const std::string& url);
};

struct GiftItemList : Record {
    ListItemsPtr Items; // absent when the catalogue had no "giftItem"
    /// Nothing for text that is not an object with members.
    static std::shared_ptr<GiftItemList> Parse(std::string_view json);
};

} // namespace hv
