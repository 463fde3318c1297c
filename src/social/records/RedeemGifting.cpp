/*
 * Reads a collect answer by handing its two parts to the readers that own them; either part may be
 * null while the record itself is not.
 */
#include "social/records/RedeemGifting.h"

#include "base/Json.h"
#include "social/records/SocialFriendsResponse.h"

namespace hv {

std::shared_ptr<ChipsGifting> ChipsGifting::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto chips = std::make_shared<ChipsGifting>();
    if (node.Has("balance")) chips->Balance = node["balance"].Text();
    return chips;
}

std::shared_ptr<RedeemGifting> RedeemGifting::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto reply = std::make_shared<RedeemGifting>();
    if (node.Has("chips")) reply->Chips = ChipsGifting::Parse(node["chips"].Dump());
    // The whole text is passed, not the "status" node, because that reader looks up "status"
    // itself; given the inner node it would search one level too deep.
    if (node.Has("status")) reply->Status = SocialFriendsResponse::Parse(json);
    return reply;
}

} // namespace hv
