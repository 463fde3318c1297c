#pragma once
// The requests of the gift service: the two gifting lists, collecting, sending, the catalogue and likes. Each is a
// POST of default priority, returned unsent; as with the friends service, a request replaces one still waiting for
// the same address only when their bodies are the same, so collecting two players' gifts in a row collects both.
#include "net/HTTPRequest.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

class GiftingRequest final : public HTTPRequest {
public:
    using Ptr = std::shared_ptr<GiftingRequest>;

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE; }
    int RetryAttemptsCount() const override { return 1; }
    bool Supersedes(const HTTPRequest& filed) const override;

    static Ptr CreateGiftPlayingFriendRequest(HTTPResponseDelegate responseListener);
    static Ptr CreateCollectGiftRequest(HTTPResponseDelegate responseCB);
    /// "giftId" holds one member per row: the gift's id as text, naming the player it came from.
    static Ptr CreateRedeemGiftRequest(HTTPResponseDelegate responseListener, const ListItems& gifts,
                                       bool isResendGift);
    static Ptr CreateSendGiftRequest(HTTPResponseDelegate responseListener, const std::string& receiverId,
                                     const std::string& giftId);
    static Ptr CreateGetGiftListRequest(HTTPResponseDelegate responseListener, const std::string& playerId,
                                        const std::string& giftType);
    static Ptr CreateLikeFriendRequest(HTTPResponseDelegate responseListener, const std::string& receiverId);
};

} // namespace hv
