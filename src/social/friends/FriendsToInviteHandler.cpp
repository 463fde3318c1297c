#include "social/friends/FriendsToInviteHandler.h"

#include "engine/Object.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/friends/FriendsRequest.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(FriendsToInviteHandler);

void FriendsToInviteHandler::Describe(Class<FriendsToInviteHandler>& c) {
    c.Field("_FriendsInviteListViewManager", &FriendsToInviteHandler::_FriendsInviteListViewManager);
    c.Field("newSearchWord", &FriendsToInviteHandler::newSearchWord);
    c.Field("lblNoFriends", &FriendsToInviteHandler::lblNoFriends);
    c.Method("OnTabChanged", &FriendsToInviteHandler::OnTabChanged);
    c.Method("OnClickSearch", &FriendsToInviteHandler::OnClickSearch);
}

void FriendsToInviteHandler::OnCreated() {
    if (_FriendsInviteListViewManager)
        _FriendsInviteListViewManager->listViewEndCallback = Callback<int>::Function([this](int page) { Ask(page); });
}

void FriendsToInviteHandler::OnTabChanged(bool on) {
    Owner()->SetActive(on);
    if (on) OnClickSearch();
}

void FriendsToInviteHandler::OnClickSearch() {
    mSearch = newSearchWord ? newSearchWord->Text() : std::string();
    mFirstPage = true;
    if (_FriendsInviteListViewManager) _FriendsInviteListViewManager->ClearAll(false);
    if (lblNoFriends) lblNoFriends->Owner()->SetActive(false);
    Ask(1);
}

void FriendsToInviteHandler::Ask(int page) {
    ServerCall::Send(FriendsRequest::GetFriendsListToInvite({}, std::to_string(page), kItemsPerPage, mSearch),
                     Callback<const FriendsListToInvite&>::Bind(this, &FriendsToInviteHandler::Answer),
                     Callback<const HTTPResponse&>::Function([this](const HTTPResponse&) {
                         if (_FriendsInviteListViewManager) _FriendsInviteListViewManager->NextPageCallFailed();
                     }));
}

void FriendsToInviteHandler::Answer(const FriendsListToInvite& answer) {
    auto page = std::make_shared<FriendsListToInvite>(answer);
    const ListItemsPtr& rows = page->ListInvitingFriends;
    const bool none = !rows || rows->empty();
    if (mFirstPage && lblNoFriends) {
        lblNoFriends->Owner()->SetActive(none);
        if (none && page->Message && page->Message->message && !page->Message->message->MessageList.empty())
            lblNoFriends->SetText(page->Message->message->MessageList.front());
    }
    if (!_FriendsInviteListViewManager) return;
    if (mFirstPage) {
        mFirstPage = false;
        if (!none) _FriendsInviteListViewManager->SetList(rows, page, Args{Value(Ref<Component>(this))});
        return;
    }
    if (none) page->MarkEnd();
    _FriendsInviteListViewManager->AppendToList(none ? ListItems{} : *rows, page);
}

} // namespace hv
