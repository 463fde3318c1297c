/*
 * Builds the POST requests of the gift service. Each factory puts its fields into a JSON body and
 * passes it through Post, which creates the request without sending it, so the caller decides how
 * it goes out. Supersedes then compares the requests' parameters to tell a repeat from a separate
 * action.
 */
#include "social/gifts/GiftingRequest.h"

#include "app/config/ApplicationProperty.h"
#include "social/records/FriendsGifting.h"

namespace hv {

namespace {
// The two list requests have no fields of their own and go out with the default body, an empty
// object.
GiftingRequest::Ptr Post(URIList key, HTTPResponseDelegate callback, const Json& body = Json::MakeObject()) {
    return HTTPRequest::Make<GiftingRequest>(RequestType::POST, key, std::move(callback), body);
}
} // namespace

std::string GiftingRequest::SERVER_URL() const { return ApplicationProperty::GiftServerUrl(); }

// Two likes for player 12 match, so the later may replace the waiting one; likes for players 12
// and 15 differ and both stay.
bool GiftingRequest::Supersedes(const HTTPRequest& filed) const { return filed.mCustomParameter == mCustomParameter; }

GiftingRequest::Ptr GiftingRequest::CreateGiftPlayingFriendRequest(HTTPResponseDelegate responseListener) {
    return Post(URIList::GET_FRIENDS_TO_SEND_GIFTS, std::move(responseListener));
}

GiftingRequest::Ptr GiftingRequest::CreateCollectGiftRequest(HTTPResponseDelegate responseCB) {
    return Post(URIList::GET_COLLECT_GIFTS, std::move(responseCB));
}

GiftingRequest::Ptr GiftingRequest::CreateRedeemGiftRequest(HTTPResponseDelegate responseListener,
                                                            const ListItems& gifts, bool isResendGift) {
    // Keyed by gift rather than by player, because one friend may have several gifts waiting:
    // gifts 70 and 71 from player 12 become {"70":"12","71":"12"}. Items that are not
    // FriendsGifting are left out.
    Json ids = Json::MakeObject();
    for (const auto& item : gifts)
        if (auto row = std::dynamic_pointer_cast<FriendsGifting>(item))
            ids.SetText(std::to_string(row->GiftId), row->Id);
    // The choice travels as the text "True" or "False", not as a JSON boolean.
    Json body = Json::MakeObject().SetText("resendGift", isResendGift ? "True" : "False");
    body.Set("giftId", ids);
    return Post(URIList::COLLECT_GIFT, std::move(responseListener), body);
}

GiftingRequest::Ptr GiftingRequest::CreateSendGiftRequest(HTTPResponseDelegate responseListener,
                                                          const std::string& receiverId, const std::string& giftId) {
    Json body = Json::MakeObject().SetText("receiverId", receiverId);
    // The gift id is optional: the rows of the gift pop-up pass an empty one, and the body then
    // names only the receiver.
    if (!giftId.empty()) body.SetText("giftItemId", giftId);
    auto request = Post(URIList::SEND_GIFT, std::move(responseListener), body);
    // Among these factories only sending a gift sets this flag, and it does so before the caller
    // gets the request.
    request->AddFlag(RequestPropertyKey::PARALLEL);
    return request;
}

GiftingRequest::Ptr GiftingRequest::CreateGetGiftListRequest(HTTPResponseDelegate responseListener,
                                                             const std::string& playerId, const std::string& giftType) {
    // Each filter is left out when empty, so with neither given the body is an empty object.
    Json body = Json::MakeObject();
    if (!giftType.empty()) body.SetText("rgt", giftType);
    if (!playerId.empty()) body.SetText("receiverId", playerId);
    return Post(URIList::GET_GIFT_LIST, std::move(responseListener), body);
}

GiftingRequest::Ptr GiftingRequest::CreateLikeFriendRequest(HTTPResponseDelegate responseListener,
                                                            const std::string& receiverId) {
    return Post(URIList::LIKE_FRIEND, std::move(responseListener),
                Json::MakeObject().SetText("receiverId", receiverId));
}

} // namespace hv
