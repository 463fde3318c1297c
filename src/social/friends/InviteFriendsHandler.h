#pragma once
// The requests tab of the friends pop-up: the requests other players sent (accept, refuse, or refuse and block)
// and the player's own still waiting (withdraw), in one list. Asked for each time the tab is shown.
#include "app/core/AssetParser.h"
#include "social/records/InviteFriendRequests.h"

namespace hv {

class Label;
class ListViewManager;
struct FriendsGifting;

/// The requests tab as its rows see it.
class IInviteFriends {
public:
    virtual ~IInviteFriends() = default;
    virtual void ItemRemoved(const std::shared_ptr<FriendsGifting>& row) = 0;
    virtual void CheckItemsCountInList() = 0;
};

class InviteFriendsHandler final : public Component, public IInviteFriends {
public:
    static void Describe(Class<InviteFriendsHandler>& c);

    Ref<ListViewManager> _InviteListViewManager;
    Ref<Object> goNoRequest;
    Ref<Label> lblNoInvitesAvailable;
    std::string version;

    void OnTabChanged(bool on);
    void GetFriendsInvite();
    void ItemRemoved(const std::shared_ptr<FriendsGifting>& row) override {}
    void CheckItemsCountInList() override;

private:
    void Answer(const InviteFriendRequests& answer);
    ListItemsPtr mRows;
    std::string mEmptyText;
};

} // namespace hv
