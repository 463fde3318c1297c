/*
 * Reads the "status" block out of a whole answer, taking both the message and the button flag from
 * that same node.
 */
#include "social/records/SocialFriendsResponse.h"

#include "base/Json.h"
#include "net/AlertDialogInfo.h"

namespace hv {

// Tests both levels of pointer first, so a reply without a message gives "" and does not match the
// success code "0".
std::string SocialFriendsResponse::Code() const { return msg && msg->message ? msg->message->Code : std::string(); }

std::shared_ptr<SocialFriendsResponse> SocialFriendsResponse::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto reply = std::make_shared<SocialFriendsResponse>();
    reply->msg = AlertDialogInfo::Parse(node["status"]);
    reply->disableBtn = node["status"]["disableBtn"].Bool();
    return reply;
}

} // namespace hv
