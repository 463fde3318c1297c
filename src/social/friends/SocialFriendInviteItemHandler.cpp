#include "social/friends/SocialFriendInviteItemHandler.h"

#include "app/config/SlotPopupConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "social/friends/FriendsRequest.h"
#include "social/friends/InviteFriendsHandler.h"

namespace hv {

HV_COMPONENT(SocialFriendInviteItemHandler);

void SocialFriendInviteItemHandler::Describe(Class<SocialFriendInviteItemHandler>& c) {
    c.Extends<SocialRow>();
    c.Field("lblMessageDesc", &SocialFriendInviteItemHandler::lblMessageDesc);
    c.Field("parentConnectRequest", &SocialFriendInviteItemHandler::parentConnectRequest);
    c.Field("parentAwaitState", &SocialFriendInviteItemHandler::parentAwaitState);
    c.Method("OnClickAcceptFriendRequest", &SocialFriendInviteItemHandler::OnClickAcceptFriendRequest);
    c.Method("OnClickReject", &SocialFriendInviteItemHandler::OnClickReject);
    c.Method("OnClickRejectFriendRequest", &SocialFriendInviteItemHandler::OnClickRejectFriendRequest);
    c.Method("OnClickConnectCancel", &SocialFriendInviteItemHandler::OnClickConnectCancel);
}

void SocialFriendInviteItemHandler::SetAsset(Value target, const Args& dataList) {
    KeepList(target);
    for (const Value& item : dataList) {
        if (auto row = item.As<FriendsGifting>()) mFriendsGifting = row;
        if (auto tab = item.Opt<Ref<Component>>(); tab && dynamic_cast<IInviteFriends*>(tab->Get()))
            targetInviteFriends = *tab;
        if (auto text = item.Opt<std::string>()) blockMessage = *text;
    }
    if (!mFriendsGifting) return;
    ShowPlayer(mFriendsGifting->Id, mFriendsGifting->Name, mFriendsGifting->Avatar, mFriendsGifting->UserLevel);
    SetText(lblMessageDesc, mFriendsGifting->Title);
    const bool sent = mFriendsGifting->IsInviteRequestSent;
    if (parentConnectRequest) parentConnectRequest->SetActive(!sent);
    if (parentAwaitState) parentAwaitState->SetActive(sent);
}

void SocialFriendInviteItemHandler::OnClickAcceptFriendRequest() {
    if (mFriendsGifting)
        Call(FriendsRequest::AcceptFriendInvite(mFriendsGifting->Id, {}), &SocialFriendInviteItemHandler::Changed);
}

void SocialFriendInviteItemHandler::OnClickReject() {
    Ref<Object> popup =
        SlotPopupConfig::Open(&SlotPopupConfig::_SocialConfirmPoup, ZentSceneManager::LocalPopupCanvas());
    if (auto confirm = popup ? popup->Get<SocialConfirmPopupHandler>() : Ref<SocialConfirmPopupHandler>())
        confirm->SetAsset(Value(Ref<Component>(this)),
                          Args{Value(blockMessage), Value(std::vector<std::string>{"block", "reject"})});
}

void SocialFriendInviteItemHandler::OnClickRejectFriendRequest() {
    if (mFriendsGifting)
        Call(FriendsRequest::RejectFriendInvite(mFriendsGifting->Id, {}, false),
             &SocialFriendInviteItemHandler::Changed);
}

void SocialFriendInviteItemHandler::OnClickAction(const std::string& itemKey) {
    if (itemKey == "reject") return OnClickRejectFriendRequest();
    if (itemKey == "block" && mFriendsGifting)
        Call(FriendsRequest::RejectFriendInvite(mFriendsGifting->Id, {}, true),
             &SocialFriendInviteItemHandler::Changed);
}

void SocialFriendInviteItemHandler::OnClickConnectCancel() {
    if (mFriendsGifting)
        Call(FriendsRequest::GetUserConnectCancel(mFriendsGifting->Id, {}), &SocialFriendInviteItemHandler::Changed);
}

void SocialFriendInviteItemHandler::Changed(const Json& reply) {
    if (!ChangeMade(reply) || !mFriendsGifting) return;
    RemoveFromList(mFriendsGifting);
    if (auto* tab = targetInviteFriends ? dynamic_cast<IInviteFriends*>(targetInviteFriends.Get()) : nullptr)
        tab->CheckItemsCountInList();
}

} // namespace hv
