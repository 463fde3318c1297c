#pragma once
// One row of the requests tab. A request received offers accept and refuse (refusing asks whether to block as
// well); the player's own request offers withdraw. A change the server made takes the row out.
#include "social/friends/SocialConfirmPopupHandler.h"
#include "social/friends/SocialRow.h"
#include "social/records/FriendsGifting.h"

namespace hv {

class SocialFriendInviteItemHandler final : public SocialRow, public ISocialConfirmCallBack {
public:
    static void Describe(Class<SocialFriendInviteItemHandler>& c);

    Ref<Label> lblMessageDesc;
    Ref<Object> parentConnectRequest, parentAwaitState;

    /// Data: [FriendsGifting, the requests tab, the block question].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickAcceptFriendRequest();
    void OnClickReject();
    void OnClickRejectFriendRequest();
    void OnClickConnectCancel();
    void OnClickAction(const std::string& itemKey) override;

private:
    void Changed(const Json& reply);
    std::shared_ptr<FriendsGifting> mFriendsGifting;
    Ref<Component> targetInviteFriends;
    std::string blockMessage;
};

} // namespace hv
