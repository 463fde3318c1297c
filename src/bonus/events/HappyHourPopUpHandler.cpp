/*
 * Takes the pictures and the time left in SetAsset, starts the countdown at once and gives each
 * picture to the slot of the same index. FillPath runs straight away or, with animationEnabled,
 * from PopupTurnedOn.
 */
#include "bonus/events/HappyHourPopUpHandler.h"

#include "engine/Object.h"
#include "media/images/LazyLoader.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

HV_COMPONENT(HappyHourPopUpHandler);

void HappyHourPopUpHandler::Describe(Class<HappyHourPopUpHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lazyLoadList", &HappyHourPopUpHandler::lazyLoadList);
    c.Field("timer", &HappyHourPopUpHandler::timer);
    c.Field("animationEnabled", &HappyHourPopUpHandler::animationEnabled);
    c.Method("OnClickClose", &HappyHourPopUpHandler::OnClickClose);
}

void HappyHourPopUpHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        // Items are told apart by type, not by position, so the seconds have to arrive as a
        // double.
        if (auto seconds = item.Get<double>()) {
            if (timer)
                timer->SetTimer(
                    *seconds, CountDownTimer::CountDownTimeExpired::Bind(this, &HappyHourPopUpHandler::Expired), true);
        } else if (auto pictures = item.Get<std::vector<std::string>>()) {
            itemLst = *pictures;
        }
    }
    if (!animationEnabled) FillPath();
}

void HappyHourPopUpHandler::FillPath() {
    // With five slots and three pictures, slots 0 to 2 load and 3 and 4 are hidden; pictures
    // beyond the last slot are left out.
    for (size_t i = 0; i < lazyLoadList.size(); ++i) {
        if (!lazyLoadList[i]) continue;
        // A slot without a game of its own stays out of the row.
        lazyLoadList[i]->Owner()->SetActive(i < itemLst.size());
        if (i < itemLst.size()) lazyLoadList[i]->SetAsset(Value(), Args{Value(itemLst[i])});
    }
}

} // namespace hv
