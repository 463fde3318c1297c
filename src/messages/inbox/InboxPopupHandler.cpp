/*
 * Holds the parsed inbox and fills its two tabs on demand. SetAsset stores the data, and the
 * toggle handlers show or hide a list and fill it through FillTab. Both tabs share one empty-state
 * label and group, so FillTab sets these again each time a tab is shown.
 */
#include "messages/inbox/InboxPopupHandler.h"

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "messages/inbox/InboxMessageData.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(InboxPopupHandler);

void InboxPopupHandler::Describe(Class<InboxPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_MsgListViewManager", &InboxPopupHandler::_MsgListViewManager);
    c.Field("_OffListViewManager", &InboxPopupHandler::_OffListViewManager);
    c.Field("_EmptyGroup", &InboxPopupHandler::_EmptyGroup);
    c.Field("_EmptyLabel", &InboxPopupHandler::_EmptyLabel);
    c.Field("isAnimationEnabled", &InboxPopupHandler::isAnimationEnabled);
    c.Method("OnClickMessage", &InboxPopupHandler::OnClickMessage);
    c.Method("OnClickOffers", &InboxPopupHandler::OnClickOffers);
    c.Method("OnClickClose", &InboxPopupHandler::OnClickClose);
    c.Method("PopupTurnedOn", &InboxPopupHandler::PopupTurnedOn);
}

void InboxPopupHandler::SetAsset(Value, const Args& dataList) {
    auto data = dataList.FirstAs<InboxMessageData>();
    if (!data) return;
    mData = data;
    // With the animation on, whichever of SetAsset and PopupTurnedOn comes second fills the tab:
    // SetInboxMessages returns early while there is no data, and the flag set by PopupTurnedOn
    // lets a later SetAsset through.
    if (!isAnimationEnabled || isAnimTurnedOn) SetInboxMessages();
}

void InboxPopupHandler::PopupTurnedOn() {
    isAnimTurnedOn = true;
    SetInboxMessages();
}

void InboxPopupHandler::FillTab(const Ref<ListViewManager>& list, const ListItemsPtr& rows,
                                const std::string& emptyText, const char* fallback) {
    const bool empty = !rows || rows->empty();
    // Rows are set only while the list has none, so going back to a tab keeps its rows. The pop-up
    // goes along as an extra argument, from which the rows learn their owner.
    if (list && list->TotalItems() == 0 && !empty) list->SetList(rows, nullptr, Args{Value(Ref<Component>(this))});
    SetText(_EmptyLabel, emptyText.empty() ? std::string(fallback) : emptyText);
    // Also hides the group when this tab has rows, clearing what an empty other tab may have
    // shown.
    if (_EmptyGroup) _EmptyGroup->SetActive(empty);
}

void InboxPopupHandler::SetInboxMessages() {
    if (!mData) return;
    FillTab(_MsgListViewManager, mData->MessagesList, mData->NoMessage, kNoMessages);
}

void InboxPopupHandler::SetInboxOffers() {
    if (!mData) return;
    FillTab(_OffListViewManager, mData->OfferList, mData->NoPromotion, kNoPromotions);
}

void InboxPopupHandler::OnClickMessage(bool on) {
    // The first change is the tab group settling (or the messages tab giving way): it only hides.
    const bool first = isFirstMessageToggle;
    isFirstMessageToggle = false;
    // For the calls true, false, true the list is hidden, hidden and then shown.
    const bool show = on && !first;
    if (_MsgListViewManager) _MsgListViewManager->Owner()->SetActive(show);
    if (show) SetInboxMessages();
}

void InboxPopupHandler::OnClickOffers(bool on) {
    // Unlike the messages tab, the first change counts here too.
    if (_OffListViewManager) _OffListViewManager->Owner()->SetActive(on);
    if (on) SetInboxOffers();
}

void InboxPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
