#pragma once
// The players-to-invite tab: players who are not friends yet, 15 a page, asked for again by name as the player
// types a search and presses the search button. A row's request button sends the friend request.
#include "app/core/AssetParser.h"
#include "social/records/InviteFriendRequests.h"
#include <string>

namespace hv {

class InputField;
class Label;
class ListViewManager;

class FriendsToInviteHandler final : public Component {
public:
    static constexpr const char* kItemsPerPage = "15";
    static void Describe(Class<FriendsToInviteHandler>& c);

    Ref<ListViewManager> _FriendsInviteListViewManager;
    Ref<InputField> newSearchWord;
    Ref<Label> lblNoFriends;

    void OnCreated() override;
    void OnTabChanged(bool on);
    void OnClickSearch();

private:
    void Ask(int page);
    void Answer(const FriendsListToInvite& page);
    std::string mSearch;
    bool mFirstPage = true;
};

} // namespace hv
