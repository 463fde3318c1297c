#pragma once
// One row of the friends tab: the friend's face, name, level and whether they are online, with unfriend and block;
// a blocked player's row offers unblock. The header above the blocked players is a row of its own template.
#include "social/friends/SocialRow.h"
#include "social/records/FriendsList.h"

namespace hv {

class Button;
class IFriendsListUpdate;

class MyFriendsPopupItemHandler final : public SocialRow {
public:
    static void Describe(Class<MyFriendsPopupItemHandler>& c);

    Ref<Object> onlineGo, offlineGo, friendButtons, blockedButtons;

    /// Data: [FriendsList::Friend, the friends tab].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickUnFriend();
    void OnClickBlock();
    void OnClickUnblock();

private:
    void Changed(const Json& reply);
    std::shared_ptr<FriendsList::Friend> mFriend;
    Ref<Component> mTab;
};

} // namespace hv
