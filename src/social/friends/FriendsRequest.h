#pragma once
// The requests of the friends service, each built by one factory and returned unsent (the caller calls SendReq).
// Every one is a POST of default priority whose body values are all text. They go through the sequential lane; a
// request replaces one still waiting for the same address only when both carry the same body, so two quick
// changes for two players (accept one invite, then refuse another) both go out.
// A factory that needs a player returns nothing for an empty id, and then nothing is sent.
#include "net/HTTPRequest.h"
#include <memory>
#include <string>

namespace hv {

class FriendsRequest final : public HTTPRequest {
public:
    using Ptr = std::shared_ptr<FriendsRequest>;

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE; }
    bool Supersedes(const HTTPRequest& filed) const override;

    static Ptr CreateMyFriendRequest(HTTPResponseDelegate responseCB);
    static Ptr CreateGetGameMyFriendRequest(HTTPResponseDelegate responseCB);
    static Ptr GetFriendInvites(HTTPResponseDelegate responseCB, const std::string& version);
    static Ptr GetFriendsListToInvite(HTTPResponseDelegate responseCB, const std::string& page,
                                      const std::string& itemPerPage, const std::string& searchName);
    static Ptr CreateConnectRequest(const std::string& playerId, HTTPResponseDelegate responseCB);
    static Ptr AcceptFriendInvite(const std::string& playerId, HTTPResponseDelegate responseCB);
    static Ptr RejectFriendInvite(const std::string& playerId, HTTPResponseDelegate responseCB, bool block);
    static Ptr GetUserConnectCancel(const std::string& playerId, HTTPResponseDelegate responseCB);
    static Ptr CreateDisConnectRequest(const std::string& playerId, HTTPResponseDelegate responseCB, bool block);
    static Ptr BlockUser(const std::string& playerId, HTTPResponseDelegate responseCB);
    static Ptr UnblockUser(const std::string& playerId, HTTPResponseDelegate responseCB);
    static Ptr CreateGetEmojisRequest(int itemPerPage, int page, HTTPResponseDelegate responseCB);
    static Ptr CreateSetEmojiRequest(const std::string& emojiId, HTTPResponseDelegate responseCB);
};

} // namespace hv
