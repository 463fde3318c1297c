#pragma once
// The invites tab's answer (invitations received, and the player's own still waiting) and the players-to-invite
// page with its paging.
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

class AlertDialogInfo;

struct InviteFriendRequests : Record {
    ListItemsPtr ListFriendRequests;   // "friendRequests"; absent when empty
    ListItemsPtr ListAwaitingResponse; // "awaitResponses", each marked as sent; absent when empty
    std::shared_ptr<AlertDialogInfo> Message;
    std::string BlockMessge; // "blockMsg": the question before refusing and blocking

    /// Both lists in one, received first, in answer order.
    ListItemsPtr AllRows() const;
    static std::shared_ptr<InviteFriendRequests> Parse(std::string_view json);
};

struct FriendsListToInvite : Page {
    ListItemsPtr ListInvitingFriends; // present, maybe empty, whenever the key is
    std::shared_ptr<AlertDialogInfo> Message;
    static std::shared_ptr<FriendsListToInvite> Parse(std::string_view json);
};

} // namespace hv
