#include "social/friends/MyFriendsPopupItemHandler.h"

#include "app/config/SlotPopupConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "social/friends/FriendsRequest.h"
#include "social/friends/GetFriendsHandler.h"
#include "social/friends/UnFriendHandler.h"

namespace hv {

HV_COMPONENT(MyFriendsPopupItemHandler);

void MyFriendsPopupItemHandler::Describe(Class<MyFriendsPopupItemHandler>& c) {
    c.Extends<SocialRow>();
    c.Field("onlineGo", &MyFriendsPopupItemHandler::onlineGo);
    c.Field("offlineGo", &MyFriendsPopupItemHandler::offlineGo);
    c.Field("friendButtons", &MyFriendsPopupItemHandler::friendButtons);
    c.Field("blockedButtons", &MyFriendsPopupItemHandler::blockedButtons);
    c.Method("OnClickUnFriend", &MyFriendsPopupItemHandler::OnClickUnFriend);
    c.Method("OnClickBlock", &MyFriendsPopupItemHandler::OnClickBlock);
    c.Method("OnClickUnblock", &MyFriendsPopupItemHandler::OnClickUnblock);
}

void MyFriendsPopupItemHandler::SetAsset(Value target, const Args& dataList) {
    KeepList(target);
    for (const Value& item : dataList) {
        if (auto row = item.As<FriendsList::Friend>()) mFriend = row;
        if (auto tab = item.Opt<Ref<Component>>(); tab && dynamic_cast<IFriendsListUpdate*>(tab->Get())) mTab = *tab;
    }
    if (!mFriend) return;
    ShowPlayer(mFriend->ID, mFriend->Name, mFriend->AVUrl, mFriend->Level);
    const bool blocked = mFriend->FriendType == FriendsList::FriendListType::BLOCKED_FRIENDS;
    SetText(lblStatus, blocked ? std::string() : mFriend->Msg);
    if (onlineGo) onlineGo->SetActive(!blocked && mFriend->IsOnline());
    // A status the client does not know shows neither marker.
    if (offlineGo) offlineGo->SetActive(!blocked && mFriend->Status == FriendsList::Friend::kOffline);
    if (friendButtons) friendButtons->SetActive(!blocked);
    if (blockedButtons) blockedButtons->SetActive(blocked);
}

void MyFriendsPopupItemHandler::OnClickUnFriend() {
    if (!mFriend) return;
    // The row asks first; the confirmation calls back only when the player chose to unfriend.
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_UnFriendPopup, ZentSceneManager::LocalPopupCanvas());
    auto confirm = popup ? popup->Get<UnFriendHandler>() : Ref<UnFriendHandler>();
    if (!confirm) return;
    confirm->SetAsset(Value(), Args{Value(mFriend->Name)});
    confirm->SetUnFriendActionCallback(Callback<>::Function([self = Ref<MyFriendsPopupItemHandler>(this)] {
        if (!self || !self->mFriend) return;
        self->Call(FriendsRequest::CreateDisConnectRequest(self->mFriend->ID, {}, false),
                   &MyFriendsPopupItemHandler::Changed);
    }));
}

void MyFriendsPopupItemHandler::OnClickBlock() {
    if (!mFriend) return;
    Call(FriendsRequest::BlockUser(mFriend->ID, {}), &MyFriendsPopupItemHandler::Changed);
}

void MyFriendsPopupItemHandler::OnClickUnblock() {
    if (!mFriend) return;
    Call(FriendsRequest::UnblockUser(mFriend->ID, {}), &MyFriendsPopupItemHandler::Changed);
}

void MyFriendsPopupItemHandler::Changed(const Json& reply) {
    if (!ChangeMade(reply)) return;
    // Who is where (friends, blocked, the header) is the server's to say: the tab asks again.
    if (auto* tab = mTab ? dynamic_cast<IFriendsListUpdate*>(mTab.Get()) : nullptr) tab->RefreshFreindsTab();
}

} // namespace hv
