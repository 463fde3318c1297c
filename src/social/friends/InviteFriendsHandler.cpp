#include "social/friends/InviteFriendsHandler.h"

#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/friends/FriendsRequest.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(InviteFriendsHandler);

void InviteFriendsHandler::Describe(Class<InviteFriendsHandler>& c) {
    c.Field("_InviteListViewManager", &InviteFriendsHandler::_InviteListViewManager);
    c.Field("goNoRequest", &InviteFriendsHandler::goNoRequest);
    c.Field("lblNoInvitesAvailable", &InviteFriendsHandler::lblNoInvitesAvailable);
    c.Field("version", &InviteFriendsHandler::version);
    c.Method("OnTabChanged", &InviteFriendsHandler::OnTabChanged);
}

void InviteFriendsHandler::OnTabChanged(bool on) {
    Owner()->SetActive(on);
    if (on) GetFriendsInvite();
}

void InviteFriendsHandler::GetFriendsInvite() {
    if (_InviteListViewManager) _InviteListViewManager->ClearAll(false);
    if (goNoRequest) goNoRequest->SetActive(false);
    ServerCall::Send(FriendsRequest::GetFriendInvites({}, version),
                     Callback<const InviteFriendRequests&>::Bind(this, &InviteFriendsHandler::Answer));
}

void InviteFriendsHandler::Answer(const InviteFriendRequests& answer) {
    mRows = answer.AllRows();
    mEmptyText = answer.Message && answer.Message->message && !answer.Message->message->MessageList.empty()
                     ? answer.Message->message->MessageList.front()
                     : Text("SOCIAL_NO_REQUESTS");
    if (_InviteListViewManager && !mRows->empty())
        _InviteListViewManager->SetList(mRows, nullptr, Args{Value(Ref<Component>(this)), Value(answer.BlockMessge)});
    CheckItemsCountInList();
}

void InviteFriendsHandler::CheckItemsCountInList() {
    const bool none = !mRows || mRows->empty();
    if (goNoRequest) goNoRequest->SetActive(none);
    if (none && lblNoInvitesAvailable) lblNoInvitesAvailable->SetText(mEmptyText);
}

} // namespace hv
