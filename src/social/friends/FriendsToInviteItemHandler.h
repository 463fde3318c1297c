#pragma once
// One player of the players-to-invite tab, with a request button that turns into "Sent" once the server took the
// request (or into nothing more to do, when the player accepted at once).
#include "social/friends/SocialRow.h"
#include "social/records/FriendsGifting.h"

namespace hv {

class FriendsToInviteItemHandler final : public SocialRow {
public:
    static void Describe(Class<FriendsToInviteItemHandler>& c);

    Ref<Object> btnInvite, btnInviteSent;

    /// Data: [FriendsGifting, ...].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickInvite();

private:
    void InviteStatus(bool sent);
    void Sent(const Json& reply);
    std::shared_ptr<FriendsGifting> mFriendsGifting;
};

} // namespace hv
