/*
 * Fills one list row from its event and gives the event back to the owning list when its timer
 * expires. SetAsset keeps the list and the event, FillContent starts the timer, and the expiry
 * runs RemoveItem, which needs both. The picture paths stored by FillContent wait there until a
 * click opens the details.
 */
#include "bonus/events/HoursEventItemHandler.h"

#include "bonus/events/HappyHourOpener.h"
#include "engine/widgets/Label.h"
#include "messages/payloads/events/HoursEventListData.h"
#include "ui/lists/ListViewEvents.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

HV_COMPONENT(HoursEventItemHandler);

void HoursEventItemHandler::Describe(Class<HoursEventItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("timer", &HoursEventItemHandler::timer);
    c.Field("title", &HoursEventItemHandler::title);
    c.Method("OnClickHappyHour", &HoursEventItemHandler::OnClickHappyHour);
}

void HoursEventItemHandler::SetAsset(Value target, const Args& dataList) {
    // A target that does not implement ListViewEvents is ignored, and RemoveItem then has no list
    // to call.
    if (auto ref = target.Get<Ref<Component>>(); ref && dynamic_cast<ListViewEvents*>(ref->Get())) callBack = *ref;
    for (const Value& item : dataList)
        if (auto event = item.As<HoursEventListData>()) {
            // Stored before FillContent starts the timer, because RemoveItem reads it on expiry.
            listItem = event;
            FillContent(event);
        }
}

void HoursEventItemHandler::FillContent(const std::shared_ptr<HoursEventListData>& item) {
    if (item->MessageList && !item->MessageList->empty()) SetText(title, item->MessageList->front());
    if (timer)
        timer->SetTimer(item->RemainingTime.value_or(0),
                        CountDownTimer::CountDownTimeExpired::Bind(this, &HoursEventItemHandler::RemoveItem), true);
    if (item->lType == HE_HAPPYHOURS && item->ImageIconPath && item->ImagePathList && !item->ImagePathList->empty())
        fullPathList = *item->ImagePathList;
}

void HoursEventItemHandler::RemoveItem() {
    if (!callBack || !listItem) return;
    auto* list = dynamic_cast<ListViewEvents*>(callBack.Get());
    // Cleared before the call, so a second expiry stops at the guard above instead of removing the
    // item twice.
    callBack = nullptr;
    if (list) list->RemoveItem(listItem);
}

void HoursEventItemHandler::OnClickHappyHour() {
    OpenHappyHourDetails(fullPathList, timer ? timer->GetCurrentCountDownInSeconds() : 0);
}

} // namespace hv
