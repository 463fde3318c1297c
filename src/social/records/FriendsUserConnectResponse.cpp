/*
 * Reads the answer in one pass, with two early exits that differ: empty text gives null, while
 * text without members gives a record holding only defaults.
 */
#include "social/records/FriendsUserConnectResponse.h"

#include "account/records/GuestUserContent.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<FriendsUserConnectResponse> FriendsUserConnectResponse::Parse(std::string_view json) {
    if (json.empty()) return nullptr;
    const Json node = Json::Parse(json);
    auto reply = std::make_shared<FriendsUserConnectResponse>();
    // For "{}" the caller gets Code 0 and ConnectEnabled false, so a non-null result alone does
    // not show that the server said anything.
    if (!node.HasMembers()) return reply;
    reply->Status = node["status"].Text();
    reply->Code = static_cast<int>(node["code"].Int());
    reply->ConnectEnabled = node["connectEnabled"].Bool();
    reply->Message = node["msg"].Text();
    reply->BtnTxt = node["btnTxt"].Text();
    if (node["gucContent"].IsPresent()) reply->GuestUserConvertContent = GuestUserContent::Parse(node["gucContent"]);
    reply->FriendOptions = OtherProfileOptions::ParseList(node["friendOptions"]);
    return reply;
}

} // namespace hv
