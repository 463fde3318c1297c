/*
 * Drives the two-tab gift pop-up from server answers. Ask clears one tab's list and requests it
 * again, while SetPlayingFriend takes the answers, the opening one included, and fills a tab
 * according to the list they carry. CurrentGiftKey remembers which list was last asked for, so an
 * empty answer puts its message on the matching tab. It is still none while the opening answer is
 * handled, and together with mSettled this keeps the tab callbacks from asking again for what that
 * answer brought. Rows report back through CheckNoItemsInList, and collecting everything ends by
 * switching on the send tab.
 */
#include "social/gifts/GiftHandler.h"

#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/gifts/GiftingRequest.h"
#include "social/records/FriendsGifting.h"
#include "social/records/RedeemGifting.h"
#include "ui/lists/ListViewManager.h"
#include <algorithm>

namespace hv {

HV_COMPONENT(GiftHandler);

void GiftHandler::Describe(Class<GiftHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("collectList", &GiftHandler::collectList);
    c.Field("sendList", &GiftHandler::sendList);
    c.Field("_GoCollectNoMsg", &GiftHandler::_GoCollectNoMsg);
    c.Field("_GoSendNoMsg", &GiftHandler::_GoSendNoMsg);
    c.Field("collectAll", &GiftHandler::collectAll);
    c.Field("giftCountBadge", &GiftHandler::giftCountBadge);
    c.Field("_CollectListMsgTxt", &GiftHandler::_CollectListMsgTxt);
    c.Field("_SendListMsgTxt", &GiftHandler::_SendListMsgTxt);
    c.Field("limitPerDayLbl", &GiftHandler::limitPerDayLbl);
    c.Field("totalGiftsRecieved", &GiftHandler::totalGiftsRecieved);
    c.Field("collectTab", &GiftHandler::collectTab);
    c.Field("sendTab", &GiftHandler::sendTab);
    c.Field("toggleSendGiftBackToFriends", &GiftHandler::toggleSendGiftBackToFriends);
    c.Method("OnClickCollectGifts", &GiftHandler::OnClickCollectGifts);
    c.Method("OnClickPlayingFriends", &GiftHandler::OnClickPlayingFriends);
    c.Method("OnClickCollectAllGift", &GiftHandler::OnClickCollectAllGift);
    c.Method("OnClickClose", &GiftHandler::OnClickClose);
}

void GiftHandler::ShowCount(size_t count) {
    SetText(totalGiftsRecieved, std::to_string(count));
    if (giftCountBadge) giftCountBadge->SetActive(count > 0);
}

void GiftHandler::ShowEmpty(const Ref<Object>& block, const Ref<Label>& text, const PlayingFriendGifting& reply) {
    if (block) block->SetActive(true);
    // The message is optional at two levels, and its list may be empty; in those cases the block
    // still shows, with whatever text the label already had.
    const auto& message = reply.Message ? reply.Message->message : nullptr;
    if (message && !message->MessageList.empty()) SetText(text, message->MessageList.front());
}

void GiftHandler::SetPlayingFriend(const PlayingFriendGifting& reply) {
    // The total is raised to at least zero before the cast: -1 would otherwise become a huge
    // size_t, shown as the count and lighting the badge.
    ShowCount(static_cast<size_t>(std::max(0, reply.TotalGiftRecived)));
    if (!reply.LimitMsg.empty()) SetText(limitPerDayLbl, reply.LimitMsg);
    // The rows receive this pop-up along with their record, which is how they reach
    // GiftContentState, CheckNoItemsInList and LimitChanged.
    const Args extra{Value(Ref<Component>(this))};
    if (reply.ListReceivedFriendGift) {
        // The collect list has priority: the opening shows it when something waits.
        listCollectGift = reply.ListReceivedFriendGift;
        if (collectList) collectList->SetList(listCollectGift, nullptr, extra);
        if (collectAll) collectAll->SetActive(true);
        return;
    }
    if (reply.ListPlayingFriends) {
        listSendGift = reply.ListPlayingFriends;
        // listSendGift has to be set before this switch. The tab's callback,
        // OnClickPlayingFriends, looks for it while the key is none, and without it would send a
        // second request for the same friends.
        if (CurrentGiftKey == GiftingKeys::none && sendTab) sendTab->SetIsOn(true);
        if (sendList) sendList->SetList(listSendGift, nullptr, extra);
        return;
    }
    // Only an answer without either list gets here. A key of none falls through to the collect
    // side, so an empty opening shows the collect tab's message.
    if (CurrentGiftKey == GiftingKeys::PlayingFriends) return ShowEmpty(_GoSendNoMsg, _SendListMsgTxt, reply);
    if (collectAll) collectAll->SetActive(false);
    ShowEmpty(_GoCollectNoMsg, _CollectListMsgTxt, reply);
}

void GiftHandler::OnClickCollectGifts(bool on) {
    // The tab group settling at the opening asks nothing: the opening brought the list.
    const bool settling = !mSettled;
    // Set on the first call whether the tab goes on or off, so exactly one call is excused from
    // asking.
    mSettled = true;
    if (collectList) collectList->Owner()->SetActive(on);
    if (!on) {
        if (_GoCollectNoMsg) _GoCollectNoMsg->SetActive(false);
        if (collectAll) collectAll->SetActive(false);
        return;
    }
    if (!settling) Ask(GiftingKeys::CollectGift);
}

void GiftHandler::OnClickPlayingFriends(bool on) {
    if (sendList) sendList->Owner()->SetActive(on);
    if (!on) {
        if (_GoSendNoMsg) _GoSendNoMsg->SetActive(false);
        return;
    }
    // Shown by the opening itself when nothing waited to be collected.
    if (CurrentGiftKey == GiftingKeys::none && listSendGift) {
        // Recording the key uses up the exemption: the next time the tab is switched on, the key
        // is no longer none and the list is asked for afresh.
        CurrentGiftKey = GiftingKeys::PlayingFriends;
        return;
    }
    Ask(GiftingKeys::PlayingFriends);
}

void GiftHandler::Ask(GiftingKeys key) {
    // Set before sending, because SetPlayingFriend reads it to place the message of an empty
    // answer.
    CurrentGiftKey = key;
    const bool collect = key == GiftingKeys::CollectGift;
    const Ref<ListViewManager>& list = collect ? collectList : sendList;
    // The rows go and the kept list is reset below, so until a collect answer arrives
    // OnClickCollectAllGift and CheckNoItemsInList find no list and return.
    if (list) list->ClearAll(false);
    if (_GoCollectNoMsg) _GoCollectNoMsg->SetActive(false);
    if (_GoSendNoMsg) _GoSendNoMsg->SetActive(false);
    (collect ? listCollectGift : listSendGift).reset();
    auto request =
        collect ? GiftingRequest::CreateCollectGiftRequest({}) : GiftingRequest::CreateGiftPlayingFriendRequest({});
    ServerCall::Send(std::move(request),
                     Callback<const PlayingFriendGifting&>::Bind(this, &GiftHandler::SetPlayingFriend));
}

void GiftHandler::OnClickCollectAllGift() {
    if (!listCollectGift || listCollectGift->empty()) return;
    // Only rows still open are sent: of three gifts with one disabled, two ids go into the
    // request. With none open, nothing is sent.
    ListItems open;
    for (const auto& item : *listCollectGift)
        if (auto row = std::dynamic_pointer_cast<FriendsGifting>(item); row && !row->DisableBtn) open.push_back(row);
    if (open.empty()) return;
    // Without the toggle in the layout, no gift is sent back.
    const bool sendBack = toggleSendGiftBackToFriends && toggleSendGiftBackToFriends->isOn;
    ServerCall::Send(GiftingRequest::CreateRedeemGiftRequest({}, open, sendBack),
                     Callback<const Json&>::Bind(this, &GiftHandler::Collected));
}

void GiftHandler::Collected(const Json& reply) {
    auto redeemed = RedeemGifting::Parse(reply.Dump());
    // An answer without a balance skips only the broadcast; the move to the send tab below does
    // not depend on it.
    if (redeemed && redeemed->Chips && !redeemed->Chips->Balance.empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance,
                                           Args{Value(BalanceUpdate::Of(redeemed->Chips->Balance))});
    GiftContentState(GiftContentStates::GIFT_COLLECTED);
}

void GiftHandler::GiftContentState(GiftContentStates state) {
    if (state != GiftContentStates::GIFT_COLLECTED) return;
    // With everything collected, the pop-up moves on to sending.
    ShowCount(0);
    if (sendTab) sendTab->SetIsOn(true);
}

void GiftHandler::CheckNoItemsInList() {
    if (!listCollectGift) return;
    // The count comes from the kept list, so a row must leave that list before calling here: with
    // three gifts and one collected it shows 2.
    ShowCount(listCollectGift->size());
    if (!listCollectGift->empty()) return;
    if (collectAll) collectAll->SetActive(false);
    // Asking again after the last gift picks up gifts that arrived meanwhile, or brings the
    // message for an empty list.
    Ask(GiftingKeys::CollectGift);
}

} // namespace hv
