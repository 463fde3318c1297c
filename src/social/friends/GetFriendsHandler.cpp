#include "social/friends/GetFriendsHandler.h"

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "messages/ServerCall.h"
#include "social/friends/FriendsRequest.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(GetFriendsHandler);

void GetFriendsHandler::Describe(Class<GetFriendsHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("friendsMessageGo", &GetFriendsHandler::friendsMessageGo);
    c.Field("inviteBadge", &GetFriendsHandler::inviteBadge);
    c.Field("inviteBadgeCount", &GetFriendsHandler::inviteBadgeCount);
    c.Field("_FriendsListViewManager", &GetFriendsHandler::_FriendsListViewManager);
    c.Method("FriendsToggleChanged", &GetFriendsHandler::FriendsToggleChanged);
    c.Method("OnClickClose", &GetFriendsHandler::OnClickClose);
}

void GetFriendsHandler::SetAsset(Value, const Args& dataList) {
    if (auto friends = dataList.FirstAs<FriendsList>()) SetContent(*friends);
}

void GetFriendsHandler::SetContent(const FriendsList& friends) {
    const int waiting = friends.TotalFriendRequest;
    if (inviteBadge) inviteBadge->SetActive(waiting > 0);
    SetText(inviteBadgeCount, std::to_string(waiting));
    const ListItemsPtr& rows = friends.ListAvailableFriends;
    const bool none = !rows || rows->empty();
    if (friendsMessageGo) friendsMessageGo->SetActive(none);
    commonListItemData = none ? nullptr : rows;
    if (!_FriendsListViewManager) return;
    if (none)
        _FriendsListViewManager->ClearAll(false);
    else
        _FriendsListViewManager->SetList(rows, nullptr, Args{Value(Ref<Component>(this))});
}

void GetFriendsHandler::FriendsToggleChanged(bool on) {
    // The tab group settling when the pop-up opens is no reason to ask again: the list came with the opening.
    const bool settling = !mSettled;
    mSettled = true;
    if (_FriendsListViewManager) _FriendsListViewManager->Owner()->SetActive(on);
    if (!on) {
        if (friendsMessageGo) friendsMessageGo->SetActive(false);
        return;
    }
    if (!settling) RefreshFreindsTab();
}

void GetFriendsHandler::RefreshFreindsTab() {
    if (friendsMessageGo) friendsMessageGo->SetActive(false);
    if (_FriendsListViewManager) _FriendsListViewManager->ClearAll(false);
    ServerCall::Send(FriendsRequest::CreateMyFriendRequest({}),
                     Callback<const FriendsList&>::Bind(this, &GetFriendsHandler::Answer));
}

} // namespace hv
