#include "social/friends/FriendsToInviteItemHandler.h"

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "social/friends/FriendsRequest.h"

namespace hv {

HV_COMPONENT(FriendsToInviteItemHandler);

void FriendsToInviteItemHandler::Describe(Class<FriendsToInviteItemHandler>& c) {
    c.Extends<SocialRow>();
    c.Field("btnInvite", &FriendsToInviteItemHandler::btnInvite);
    c.Field("btnInviteSent", &FriendsToInviteItemHandler::btnInviteSent);
    c.Method("OnClickInvite", &FriendsToInviteItemHandler::OnClickInvite);
}

void FriendsToInviteItemHandler::SetAsset(Value target, const Args& dataList) {
    KeepList(target);
    if (auto row = dataList.FirstAs<FriendsGifting>()) mFriendsGifting = row;
    if (!mFriendsGifting) return;
    ShowPlayer(mFriendsGifting->Id, mFriendsGifting->Name, mFriendsGifting->Avatar, mFriendsGifting->UserLevel);
    SetText(lblStatus, mFriendsGifting->Status == "ONLINE" ? mFriendsGifting->Message : std::string());
    InviteStatus(mFriendsGifting->DisableBtn);
}

void FriendsToInviteItemHandler::InviteStatus(bool sent) {
    if (btnInvite) btnInvite->SetActive(!sent);
    if (btnInviteSent) btnInviteSent->SetActive(sent);
}

void FriendsToInviteItemHandler::OnClickInvite() {
    if (mFriendsGifting)
        Call(FriendsRequest::CreateConnectRequest(mFriendsGifting->Id, {}), &FriendsToInviteItemHandler::Sent);
}

void FriendsToInviteItemHandler::Sent(const Json& reply) {
    if (!ConnectMade(reply) || !mFriendsGifting) return;
    // The record keeps the state, so a recycled row shows it too.
    mFriendsGifting->DisableBtn = true;
    InviteStatus(true);
}

} // namespace hv
