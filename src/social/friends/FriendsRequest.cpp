/*
 * Builds the requests of the friends service. The factories choose an address key and a body and
 * pass them to Post, which makes the request; two of them then adjust it, one with a version and
 * one with the parallel flag. The server address and the rule for replacing a waiting request are
 * set once for the whole class.
 */
#include "social/friends/FriendsRequest.h"

#include "app/config/ApplicationProperty.h"

namespace hv {

namespace {

// Callers that pass no body post an empty JSON object.
FriendsRequest::Ptr Post(URIList key, HTTPResponseDelegate callback, const Json& body = Json::MakeObject()) {
    return HTTPRequest::Make<FriendsRequest>(RequestType::POST, key, std::move(callback), body);
}

Json ForPlayer(const std::string& playerId) { return Json::MakeObject().SetText("playerId", playerId); }

// Extends the one-argument form and writes the flag as text, not as a JSON boolean: player "7"
// with block set gives {"playerId":"7","block":"true"}.
Json ForPlayer(const std::string& playerId, bool block) {
    return ForPlayer(playerId).SetText("block", block ? "true" : "false");
}

} // namespace

std::string FriendsRequest::SERVER_URL() const { return ApplicationProperty::FriendsServerUrl(); }

// With an accept for player "7" waiting, an accept for "9" has a different body and does not
// replace it, while a second accept for "7" does.
bool FriendsRequest::Supersedes(const HTTPRequest& filed) const { return filed.mCustomParameter == mCustomParameter; }

FriendsRequest::Ptr FriendsRequest::CreateMyFriendRequest(HTTPResponseDelegate responseCB) {
    return Post(URIList::GET_FRIENDS, std::move(responseCB));
}

FriendsRequest::Ptr FriendsRequest::CreateGetGameMyFriendRequest(HTTPResponseDelegate responseCB) {
    return Post(URIList::GET_GAME_MY_FRIENDS, std::move(responseCB));
}

// The version is set on the request itself and does not enter the body.
FriendsRequest::Ptr FriendsRequest::GetFriendInvites(HTTPResponseDelegate responseCB, const std::string& version) {
    auto request = Post(URIList::GET_INVITES, std::move(responseCB));
    request->mVersion = version;
    return request;
}

// Empty arguments are left out of the body rather than sent as empty texts: page "2" with no size
// and no name posts {"cp":"2"}.
FriendsRequest::Ptr FriendsRequest::GetFriendsListToInvite(HTTPResponseDelegate responseCB, const std::string& page,
                                                           const std::string& itemPerPage,
                                                           const std::string& searchName) {
    Json body = Json::MakeObject();
    if (!searchName.empty()) body.SetText("searchKey", searchName);
    if (!page.empty()) body.SetText("cp", page);
    if (!itemPerPage.empty()) body.SetText("ipp", itemPerPage);
    return Post(URIList::GET_INVITE_FRIENDS, std::move(responseCB), body);
}

// Callers must test the result before SendReq: an empty id gives a null pointer, and the callback
// is dropped without being called.
FriendsRequest::Ptr FriendsRequest::CreateConnectRequest(const std::string& playerId, HTTPResponseDelegate responseCB) {
    if (playerId.empty()) return nullptr;
    return Post(URIList::SEND_INVITE, std::move(responseCB), ForPlayer(playerId));
}

FriendsRequest::Ptr FriendsRequest::AcceptFriendInvite(const std::string& playerId, HTTPResponseDelegate responseCB) {
    if (playerId.empty()) return nullptr;
    return Post(URIList::ACCEPT_FRIEND, std::move(responseCB), ForPlayer(playerId));
}

// The block choice travels with the refusal, so refusing and blocking take a single request; false
// is sent explicitly as "false".
FriendsRequest::Ptr FriendsRequest::RejectFriendInvite(const std::string& playerId, HTTPResponseDelegate responseCB,
                                                       bool block) {
    if (playerId.empty()) return nullptr;
    return Post(URIList::REJECT_FRIEND, std::move(responseCB), ForPlayer(playerId, block));
}

FriendsRequest::Ptr FriendsRequest::GetUserConnectCancel(const std::string& playerId, HTTPResponseDelegate responseCB) {
    return Post(URIList::USER_CANCEL_CONNECT, std::move(responseCB), ForPlayer(playerId));
}

// Posts the same body shape as RejectFriendInvite; only the address key tells the two apart.
FriendsRequest::Ptr FriendsRequest::CreateDisConnectRequest(const std::string& playerId,
                                                            HTTPResponseDelegate responseCB, bool block) {
    if (playerId.empty()) return nullptr;
    return Post(URIList::DISCONNECT_USER, std::move(responseCB), ForPlayer(playerId, block));
}

FriendsRequest::Ptr FriendsRequest::BlockUser(const std::string& playerId, HTTPResponseDelegate responseCB) {
    return Post(URIList::BLOCK_FRIEND, std::move(responseCB), ForPlayer(playerId));
}

FriendsRequest::Ptr FriendsRequest::UnblockUser(const std::string& playerId, HTTPResponseDelegate responseCB) {
    return Post(URIList::UNBLOCK_FRIEND, std::move(responseCB), ForPlayer(playerId));
}

// The numbers are sent as text, and the page goes under "pn", not the "cp" of the invite list: 20
// per page, page 1, posts {"ipp":"20","pn":"1"}.
FriendsRequest::Ptr FriendsRequest::CreateGetEmojisRequest(int itemPerPage, int page, HTTPResponseDelegate responseCB) {
    Json body = Json::MakeObject().SetText("ipp", std::to_string(itemPerPage)).SetText("pn", std::to_string(page));
    return Post(URIList::GET_EMOJIS, std::move(responseCB), body);
}

FriendsRequest::Ptr FriendsRequest::CreateSetEmojiRequest(const std::string& emojiId, HTTPResponseDelegate responseCB) {
    auto request = Post(URIList::SET_EMOJI, std::move(responseCB), Json::MakeObject().SetText("emojiId", emojiId));
    // Marks this request as parallel, where the class otherwise uses the sequential lane, so an
    // emoji need not wait behind other friends requests.
    request->AddFlag(RequestPropertyKey::PARALLEL);
    return request;
}

} // namespace hv
