#pragma once
// The friend list: the rows to show (online friends, then offline ones, then, under a header row, the blocked
// players), the count of invites waiting, the player's own row and the texts a guest or an unconnected player sees.
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class AlertDialogInfo;
class GuestUserContent;
class Json;
class FBConnectInfo;

struct FriendsList : Record {
    /// The row type of the header above the blocked players.
    static constexpr const char* kBlockedHeader = "BLOCKED FRIENDS";

    enum class FriendListType { NONE = 0, ONLINE_FRIENDS = 1, OFFLINE_FRIENDs = 2, BLOCKED_FRIENDS = 3 };

    struct Friend : ListItemData {
        static constexpr const char* kOnline = "ONLINE";
        static constexpr const char* kOffline = "OFFLINE";

        FriendListType FriendType = FriendListType::NONE;
        std::string ID, Name;
        bool Enabled = false; // "inviteBtn"
        std::string AVUrl, AVOutline, Msg, Rank, Level;
        bool IsCurrentUser = false;
        std::string Status, Balance, LyltImg;
        bool IsLiked = false;
        std::string Score;

        bool IsOnline() const { return Status == kOnline; }
        /// Nothing for an absent node; each field only from a key that is there.
        static std::shared_ptr<Friend> Parse(const Json& node, FriendListType type);
    };

    std::shared_ptr<AlertDialogInfo> msg;
    std::shared_ptr<GuestUserContent> gucContent;
    int TotalFriendRequest = 0;
    std::string GuestUserMessageFriendsTab;
    std::string GuestUserFriendsTabButtonText;
    std::string CommandForGuestAndActivateLater;
    std::vector<std::shared_ptr<Friend>> AvailableFriends; // the reader leaves it empty
    ListItemsPtr ListAvailableFriends = std::make_shared<ListItems>();
    std::shared_ptr<Friend> CurrentUser;
    std::shared_ptr<FBConnectInfo> fBConnect;

    /// Nothing for empty text or text that is not an object with members.
    static std::shared_ptr<FriendsList> MyFriendsListParse(std::string_view json);
    static std::shared_ptr<FriendsList> Parse(std::string_view json) { return MyFriendsListParse(json); }
};

} // namespace hv
