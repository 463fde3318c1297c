#pragma once
// The gifting lists (friends to send chips to, gifts waiting to be collected) and the answer to sending a gift.
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class AlertDialogInfo;
class FBConnectInfo;
class GuestUserContent;
struct WalletData;

struct PlayingFriendGifting : Record {
    /// The message code of a request that went through.
    static constexpr const char* kSuccessCode = "0";

    ListItemsPtr ListPlayingFriends;          // "pf"; absent when the array is missing or empty
    ListItemsPtr ListReceivedFriendGift;      // "rf"
    ListItemsPtr SuggestedFriendGift;         // "sf"
    int TotalGiftRecived = 0;                 // "tgr"
    int RedeemGiftCount = 0;                  // "rpd"
    std::shared_ptr<AlertDialogInfo> Message; // "msg", or "response" without it
    int TotalItems = 0, FromIndex = 0, ToIndex = 0;
    std::shared_ptr<AlertDialogInfo> GuestConversion; // "gucNotif"
    std::shared_ptr<GuestUserContent> GUContent;
    std::shared_ptr<FBConnectInfo> FBConnect;
    std::string LimitMsg; // "rpdmsg": the daily limit's text
    bool DisableBtn = false;
    std::shared_ptr<WalletData> Wallet; // "chips": the sender's balance after a gift

    /// The message's code, or "" when there is none.
    std::string Code() const;
    /// Nothing for text that is not an object with members.
    static std::shared_ptr<PlayingFriendGifting> Parse(std::string_view json);
};

} // namespace hv
