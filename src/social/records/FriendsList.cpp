/*
 * Flattens the answer's separate friend arrays into one list of rows that a screen can show from
 * top to bottom. Friend::Parse makes a single row, and MyFriendsListParse calls it for each array,
 * puts a header row before the blocked players and then numbers everything. The side data, such as
 * guest texts and the player's own row, is read after the rows and stays out of the list.
 */
#include "social/records/FriendsList.h"

#include "account/records/FBConnectInfo.h"
#include "account/records/GuestUserContent.h"
#include "base/Json.h"
#include "net/AlertDialogInfo.h"
#include "social/records/JsonFields.h"

namespace hv {

using social::ReadBool;
using social::ReadText;

// The type comes from the caller, since it depends on which array the node was in and not on the
// node itself.
std::shared_ptr<FriendsList::Friend> FriendsList::Friend::Parse(const Json& node, FriendListType type) {
    if (!node.IsPresent()) return nullptr;
    auto row = std::make_shared<Friend>();
    row->FriendType = type;
    ReadText(node, "id", row->ID);
    ReadText(node, "name", row->Name);
    ReadBool(node, "inviteBtn", row->Enabled);
    ReadText(node, "avatar", row->AVUrl);
    ReadText(node, "avOutLine", row->AVOutline);
    ReadText(node, "msg", row->Msg);
    ReadText(node, "rank", row->Rank);
    ReadText(node, "level", row->Level);
    ReadText(node, "status", row->Status);
    ReadText(node, "balance", row->Balance);
    ReadText(node, "lyltImg", row->LyltImg);
    ReadBool(node, "like", row->IsLiked);
    return row;
}

std::shared_ptr<FriendsList> FriendsList::MyFriendsListParse(std::string_view json) {
    if (json.empty()) return nullptr;
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto list = std::make_shared<FriendsList>();
    list->TotalFriendRequest = static_cast<int>(node["tfr"].Int());
    // Both arrays get the type NONE, so only a row's Status text tells online from offline. The
    // order of the keys here is the order on screen.
    for (const char* key : {"onlineFriends", "offlineFriends"})
        for (const Json& element : node[key].Elements())
            if (auto row = Friend::Parse(element, FriendListType::NONE)) list->ListAvailableFriends->push_back(row);
    // The header is added only when there is something under it. With 2 online, 1 offline and 2
    // blocked players the header gets index 3 and the blocked rows 4 and 5.
    if (const Json blocked = node["blockedFriends"]; blocked.IsArray() && blocked.Count() > 0) {
        auto header = std::make_shared<ListItemData>();
        // The header is a plain ListItemData, not a Friend, so code walking the list must check
        // lType before casting a row.
        header->lType = kBlockedHeader;
        list->ListAvailableFriends->push_back(header);
        for (const Json& element : blocked.Elements())
            if (auto row = Friend::Parse(element, FriendListType::BLOCKED_FRIENDS))
                list->ListAvailableFriends->push_back(row);
    }
    // Only the first message and the first button are used; the counts are tested so that element
    // 0 exists.
    if (const Json messages = node["msgs"]; messages.Count() > 0) list->GuestUserMessageFriendsTab = messages[0].Text();
    if (const Json buttons = node["btns"]; buttons.Count() > 0) {
        list->GuestUserFriendsTabButtonText = buttons[0]["text"].Text();
        list->CommandForGuestAndActivateLater = buttons[0]["cmd"].Text();
    }
    list->msg = AlertDialogInfo::Parse(node["msg"]);
    if (node["gucContent"].IsPresent()) list->gucContent = GuestUserContent::Parse(node["gucContent"]);
    // This reader takes text, so the node is written out again before it is passed on.
    if (node["fbConnect"].IsPresent()) list->fBConnect = FBConnectInfo::Parse(node["fbConnect"].Dump());
    if (node["currentUser"].IsPresent()) {
        list->CurrentUser = Friend::Parse(node["currentUser"], FriendListType::NONE);
        // Friend::Parse gives null only for a node that is not present, which the test above has
        // ruled out, so the row can be marked directly.
        list->CurrentUser->IsCurrentUser = true;
    }
    // Rows keep their place in the answer, which the lists use for alternate backgrounds.
    for (size_t i = 0; i < list->ListAvailableFriends->size(); ++i)
        (*list->ListAvailableFriends)[i]->index = static_cast<int>(i);
    return list;
}

} // namespace hv
