/*
 * Turns each HoursEvent message into list rows and a sale countdown. BroadcastMessage passes the
 * payload to FillEventContent, which filters the rows, picks the sale event and hands it to
 * SetSaleTimer. That event is also kept in UserProperty::SALEOFFERTIMER, which is shared beyond
 * this component, so that a list created later can show it on its first frame.
 */
#include "bonus/events/HoursEventHandler.h"

#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "messages/payloads/events/HoursEventData.h"
#include "messages/payloads/events/HoursEventListData.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

#include <algorithm>

namespace hv {

HV_COMPONENT(HoursEventHandler);

void HoursEventHandler::Describe(Class<HoursEventHandler>& c) {
    c.Field("listViewManager", &HoursEventHandler::listViewManager);
    c.Field("ignoreHoursEvent", &HoursEventHandler::ignoreHoursEvent);
    c.Field("_SaleTimerParent", &HoursEventHandler::_SaleTimerParent);
    c.Field("_SaleButtonCountDownTimer", &HoursEventHandler::_SaleButtonCountDownTimer);
    c.Field("isShowCachedSaleTimer", &HoursEventHandler::isShowCachedSaleTimer);
}

void HoursEventHandler::OnCreated() { BroadcastManager::AddListener(BroadcastKeys::HoursEvent, Ref<Component>(this)); }

void HoursEventHandler::OnFirstFrame() {
    // Listening began in OnCreated, so a message that came before this frame may already have
    // replaced the shared event, and the newer one is shown.
    if (isShowCachedSaleTimer && UserProperty::SALEOFFERTIMER) SetSaleTimer(UserProperty::SALEOFFERTIMER);
}

void HoursEventHandler::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::HoursEvent, Ref<Component>(this));
}

void HoursEventHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::HoursEvent || !datas || datas->Empty()) return;
    if (auto events = (*datas)[0].As<HoursEventData>()) FillEventContent(*events);
}

void HoursEventHandler::FillEventContent(const HoursEventData& eventData) {
    // An absent button flag counts as off.
    const bool enabled = eventData.BtnEnable.value_or(false);
    if (enabled && eventData.EventListItems && !eventData.EventListItems->empty()) {
        const auto& events = *eventData.EventListItems;
        if (listViewManager) {
            auto rows = std::make_shared<ListItems>();
            for (const auto& event : events) {
                const std::string type = event->EventType.value_or("");
                const bool ignored =
                    std::find(ignoreHoursEvent.begin(), ignoreHoursEvent.end(), type) != ignoreHoursEvent.end();
                // An event without a time counts as 0 seconds and gets no row.
                if (!ignored && event->RemainingTime.value_or(0) > 0) rows->push_back(event);
            }
            if (!rows->empty()) listViewManager->SetList(rows);
        }
        std::shared_ptr<HoursEventListData> sale;
        // The sale is sought among all the events, not just the listed rows, and by lType rather
        // than EventType, so a type left out of the list can still drive the sale button. The
        // first match wins.
        for (const auto& event : events)
            if (event->lType == kSale) {
                sale = event;
                break;
            }
        // Without a sale this stores null, which clears the event kept from an earlier message,
        // and the call below then hides the timer.
        UserProperty::SALEOFFERTIMER = sale;
        SetSaleTimer(sale);
    } else if (listViewManager) {
        // Only the rows go here; the sale timer and the kept event stay as they were.
        listViewManager->ClearAll(false);
    }
    // The reload is checked after both branches, so a message that empties the list can ask for it
    // too.
    if (eventData.ReloadCasinoLobby.value_or(false))
        BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadLobby, Args{Value(true)});
}

void HoursEventHandler::SetSaleTimer(const std::shared_ptr<HoursEventListData>& event) {
    // A null event and one without a time both give 0, which hides the timer's parent.
    const double seconds = event ? event->RemainingTime.value_or(0) : 0;
    if (seconds > 0) {
        if (_SaleTimerParent) _SaleTimerParent->SetActive(true);
        if (_SaleButtonCountDownTimer)
            _SaleButtonCountDownTimer->SetTimer(
                seconds, CountDownTimer::CountDownTimeExpired::Bind(this, &HoursEventHandler::SaleTimerExpired), true);
        return;
    }
    if (_SaleTimerParent) _SaleTimerParent->SetActive(false);
}

void HoursEventHandler::SaleTimerExpired() {
    if (_SaleTimerParent) _SaleTimerParent->SetActive(false);
}

} // namespace hv
