#pragma once
// One row of the gift pop-up: a gift waiting, with its value and a collect button, or a friend to send chips to,
// whose button reads "Gift sent" once today's gift went.
#include "social/friends/SocialRow.h"
#include "social/records/FriendsGifting.h"

namespace hv {

class Label;

class SocialFriendItemHandler final : public SocialRow {
public:
    static void Describe(Class<SocialFriendItemHandler>& c);

    Ref<Object> btnCollect, btnSendGift, goOnline, goOffline;
    Ref<Label> lblGiftValue, lblSendGift, lblMessageDesc;

    /// Data: [FriendsGifting, the gift pop-up].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickSendGift();
    void OnClickCollectGift();

private:
    void ShowSendState();
    void Sent(const Json& reply);
    void Collected(const Json& reply);
    std::shared_ptr<FriendsGifting> mFriendsGifting;
    Ref<Component> iGiftCallBack;
};

} // namespace hv
