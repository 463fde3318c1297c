/*
 * Reads the two invite answers, both of which go through the same Rows helper, so that a row is
 * built alike wherever it appears. The invites answer keeps received and sent rows in separate
 * lists, and AllRows joins them when a single list is wanted. Rows have no index of their own
 * until AllRows numbers them.
 */
#include "social/records/InviteFriendRequests.h"

#include "base/Json.h"
#include "net/AlertDialogInfo.h"
#include "social/records/FriendsGifting.h"

namespace hv {

namespace {
// Elements that give no row are skipped, so the result can be shorter than the array, or empty,
// but is never null.
ListItemsPtr Rows(const Json& node, bool sent) {
    auto rows = std::make_shared<ListItems>();
    for (const Json& element : node.Elements())
        if (auto row = FriendsGifting::Parse(element)) {
            // The answer does not mark the direction on a row; it follows from the array the row
            // was in, and is lost once the lists are joined unless it is kept here.
            row->IsInviteRequestSent = sent;
            rows->push_back(row);
        }
    return rows;
}
} // namespace

// The joined list is new at each call, but it points to the same row objects, so numbering them
// also changes the rows seen through the two source lists.
ListItemsPtr InviteFriendRequests::AllRows() const {
    auto rows = std::make_shared<ListItems>();
    for (const auto& part : {ListFriendRequests, ListAwaitingResponse})
        if (part) rows->insert(rows->end(), part->begin(), part->end());
    // Numbering runs across both parts: with 2 received and 3 sent invites, the sent ones get 2, 3
    // and 4.
    for (size_t i = 0; i < rows->size(); ++i)
        (*rows)[i]->index = static_cast<int>(i);
    return rows;
}

std::shared_ptr<InviteFriendRequests> InviteFriendRequests::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto reply = std::make_shared<InviteFriendRequests>();
    // An empty array leaves the list null, which is why AllRows tests each part.
    if (node["friendRequests"].Count() > 0) reply->ListFriendRequests = Rows(node["friendRequests"], false);
    if (node["awaitResponses"].Count() > 0) reply->ListAwaitingResponse = Rows(node["awaitResponses"], true);
    reply->Message = AlertDialogInfo::Parse(node["msg"]);
    reply->BlockMessge = node["blockMsg"].Text();
    return reply;
}

std::shared_ptr<FriendsListToInvite> FriendsListToInvite::Parse(std::string_view json) {
    if (json.empty()) return nullptr;
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto page = std::make_shared<FriendsListToInvite>();
    // The test is for the key, not the count, so an empty page gives an empty list and null means
    // the key was missing.
    if (node.Has("invitingFriends")) page->ListInvitingFriends = Rows(node["invitingFriends"], false);
    page->ItemsPerPage = static_cast<int>(node["ipp"].Int());
    page->TotalPage = static_cast<int>(node["tp"].Int());
    page->CurrentPage = static_cast<int>(node["cp"].Int());
    page->NextPage = static_cast<int>(node["np"].Int());
    page->PreviousPage = static_cast<int>(node["pp"].Int());
    page->Message = AlertDialogInfo::Parse(node["msg"]);
    return page;
}

} // namespace hv
