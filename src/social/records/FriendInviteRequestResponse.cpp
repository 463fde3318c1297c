/*
 * Turns the answer's text into a record in one pass: text that is not an object with members gives
 * null, and anything else has its keys copied one by one.
 */
#include "social/records/FriendInviteRequestResponse.h"

#include "base/Json.h"

namespace hv {

std::shared_ptr<FriendInviteRequestResponse> FriendInviteRequestResponse::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto reply = std::make_shared<FriendInviteRequestResponse>();
    reply->status = node["status"].Text();
    reply->code = node["code"].Text();
    reply->message = node["msg"].Text();
    reply->title = node["title"].Text();
    // Unset when the key was missing and an empty list when the array was, so a caller must test
    // the optional before walking it.
    reply->friendOptions = OtherProfileOptions::ParseList(node["friendOptions"]);
    reply->btnTxt = node["btnTxt"].Text();
    return reply;
}

} // namespace hv
