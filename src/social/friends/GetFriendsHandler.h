#pragma once
// The friends pop-up and its friends tab: online friends first, then offline ones, then the blocked players under
// a header; a badge on the requests tab counts the requests waiting. Coming back to the tab asks for the list again.
// The other tabs (requests, players to invite) are components of their own on the same pop-up.
#include "app/core/AssetParser.h"
#include "social/records/FriendsList.h"
#include <memory>

namespace hv {

class Label;
class ListViewManager;

/// A friends tab that its rows and the pop-ups opened from them can ask to reload.
class IFriendsListUpdate {
public:
    virtual ~IFriendsListUpdate() = default;
    virtual void RefreshFreindsTab() = 0;
};

class GetFriendsHandler final : public AssetParser, public IFriendsListUpdate {
public:
    static void Describe(Class<GetFriendsHandler>& c);

    Ref<Object> friendsMessageGo; // shown when there is no one to list
    Ref<Object> inviteBadge;
    Ref<Label> inviteBadgeCount;
    Ref<ListViewManager> _FriendsListViewManager;
    ListItemsPtr commonListItemData;

    /// Data: [FriendsList].
    void SetAsset(Value target, const Args& dataList) override;
    void SetContent(const FriendsList& friends);
    void FriendsToggleChanged(bool on);
    void RefreshFreindsTab() override;
    void OnClickClose() { Close(); }
    void PopupTurnedOff() override { DeInit(); }

private:
    void Answer(const FriendsList& friends) { SetContent(friends); }
    bool mSettled = false;
};

} // namespace hv
