/*
 * Fills one gift row from its record and carries out its collect or send click. SetAsset lets
 * HasGift decide which of the two buttons shows; a click builds a request and hands it to Call,
 * and Sent or Collected takes the answer. The record is held by shared pointer, so a change to it
 * here is visible to other holders of the same record. Results that concern the whole pop-up go
 * back through iGiftCallBack.
 */
#include "social/gifts/SocialFriendItemHandler.h"

#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "social/gifts/GiftHandler.h"
#include "social/gifts/GiftingRequest.h"
#include "social/records/RedeemGifting.h"
#include "social/records/SocialFriendsResponse.h"

namespace hv {

HV_COMPONENT(SocialFriendItemHandler);

void SocialFriendItemHandler::Describe(Class<SocialFriendItemHandler>& c) {
    c.Extends<SocialRow>();
    c.Field("btnCollect", &SocialFriendItemHandler::btnCollect);
    c.Field("btnSendGift", &SocialFriendItemHandler::btnSendGift);
    c.Field("goOnline", &SocialFriendItemHandler::goOnline);
    c.Field("goOffline", &SocialFriendItemHandler::goOffline);
    c.Field("lblGiftValue", &SocialFriendItemHandler::lblGiftValue);
    c.Field("lblSendGift", &SocialFriendItemHandler::lblSendGift);
    c.Field("lblMessageDesc", &SocialFriendItemHandler::lblMessageDesc);
    c.Method("OnClickSendGift", &SocialFriendItemHandler::OnClickSendGift);
    c.Method("OnClickCollectGift", &SocialFriendItemHandler::OnClickCollectGift);
}

void SocialFriendItemHandler::SetAsset(Value target, const Args& dataList) {
    KeepList(target);
    // Values are recognised by type, not by position. A component is kept only if it implements
    // the callback interface, and it is cast again at each use because the member holds a plain
    // Component.
    for (const Value& item : dataList) {
        if (auto row = item.As<FriendsGifting>()) mFriendsGifting = row;
        if (auto popup = item.Opt<Ref<Component>>(); popup && dynamic_cast<IGiftContentHandlerCallback*>(popup->Get()))
            iGiftCallBack = *popup;
    }
    if (!mFriendsGifting) return;
    const FriendsGifting& row = *mFriendsGifting;
    ShowPlayer(row.Id, row.Name, row.Avatar, row.UserLevel);
    // A status other than these two texts hides both markers.
    if (goOnline) goOnline->SetActive(row.Status == "ONLINE");
    if (goOffline) goOffline->SetActive(row.Status == "OFFLINE");
    // Status "ONLINE" with message "Playing" gives "ONLINE - Playing"; without a message the
    // status stands alone.
    SetText(lblStatus, row.Message.empty() ? row.Status : row.Status + " - " + row.Message);
    SetText(lblMessageDesc, row.Title);
    const bool gift = row.HasGift();
    // A row without a gift gets an empty text, so a row filled a second time does not keep an
    // earlier gift's value.
    SetText(lblGiftValue, gift ? GorvikUtils::ConvertLargeNumberToMetrics(row.GiftValue) : std::string());
    if (btnCollect) {
        btnCollect->SetActive(gift);
        // A disabled gift keeps its button visible but unclickable; visibility depends on the gift
        // alone.
        if (auto button = btnCollect->Get<Button>()) button->SetInteractable(!row.DisableBtn);
    }
    if (btnSendGift) btnSendGift->SetActive(!gift);
    if (!gift) ShowSendState();
}

// Needs mFriendsGifting to be set, which both callers check first. DisableBtn on a friend's row
// means the gift has gone.
void SocialFriendItemHandler::ShowSendState() {
    const bool sent = mFriendsGifting->DisableBtn;
    if (auto button = btnSendGift ? btnSendGift->Get<Button>() : Ref<Button>()) button->SetInteractable(!sent);
    SetText(lblSendGift, Text(sent ? "GIFT_SENT" : "SEND_GIFT"));
}

void SocialFriendItemHandler::OnClickSendGift() {
    if (mFriendsGifting)
        Call(GiftingRequest::CreateSendGiftRequest({}, mFriendsGifting->Id, ""), &SocialFriendItemHandler::Sent);
}

void SocialFriendItemHandler::Sent(const Json& reply) {
    auto status = SocialFriendsResponse::Parse(reply.Dump());
    if (!status || !mFriendsGifting) return;
    if (status->Code() == PlayingFriendGifting::kSuccessCode) {
        if (!status->disableBtn) return;
        // The flag goes into the record and not just the button, so filling a row again from the
        // same record still shows the gift as sent.
        mFriendsGifting->DisableBtn = true;
        ShowSendState();
    } else if (status->msg && status->msg->message && !status->msg->message->MessageList.empty()) {
        // The day's limit, or another reason the gift could not go.
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(status->msg->message->MessageList.front()));
    }
    // A refused gift gets here too, after its alert. The text needs no check, since the pop-up's
    // LimitChanged ignores an empty one.
    if (auto* popup = iGiftCallBack ? dynamic_cast<IGiftContentHandlerCallback*>(iGiftCallBack.Get()) : nullptr)
        popup->LimitChanged(reply["rpdmsg"].Text());
    if (auto chips = reply["chips"]["balance"].Text(); !chips.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of(chips))});
}

void SocialFriendItemHandler::OnClickCollectGift() {
    if (!mFriendsGifting) return;
    // A single collect never sends a gift back; that choice exists only in the pop-up's
    // collect-all.
    Call(GiftingRequest::CreateRedeemGiftRequest({}, ListItems{mFriendsGifting}, false),
         &SocialFriendItemHandler::Collected);
}

void SocialFriendItemHandler::Collected(const Json& reply) {
    auto redeemed = RedeemGifting::Parse(reply.Dump());
    // An answer that cannot be read leaves the row and its button in place, so the player can try
    // again.
    if (!redeemed || !mFriendsGifting) return;
    if (redeemed->Chips && !redeemed->Chips->Balance.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance,
                                           Args{Value(BalanceUpdate::Of(redeemed->Chips->Balance))});
    if (btnCollect) btnCollect->SetActive(false);
    // The row must leave the list before the pop-up is told: CheckNoItemsInList counts what
    // remains and asks the server again once that is zero.
    RemoveFromList(mFriendsGifting);
    if (auto* popup = iGiftCallBack ? dynamic_cast<IGiftContentHandlerCallback*>(iGiftCallBack.Get()) : nullptr)
        popup->CheckNoItemsInList();
}

} // namespace hv
