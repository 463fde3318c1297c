/*
 * Counts the offer's time down on the toast and closes it at zero or on a tap. FillContent
 * converts the time and starts the DestroyToast task; the task and the tap share remainingTime, so
 * the offer opens with what the countdown has left.
 */
#include "store/popups/PiggyBankNotificationPopupHandler.h"
#include "engine/Task.h"
#include "engine/widgets/Label.h"
#include "store/popups/BreakTheBankPopUpHandler.h"
#include <fmt/format.h>

namespace hv {

HV_COMPONENT(PiggyBankNotificationPopupHandler);

namespace {
constexpr double kSecondsAMinute = 60;
constexpr double kTick = 1;
} // namespace

void PiggyBankNotificationPopupHandler::Describe(Class<PiggyBankNotificationPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("timer", &PiggyBankNotificationPopupHandler::timer);
    c.Method("OnClickPiggyBank", &PiggyBankNotificationPopupHandler::OnClickPiggyBank);
}

void PiggyBankNotificationPopupHandler::FillContent(const Args&) {
    const Json* data = Notification() ? Notification()->data.Get<Json>() : nullptr;
    // Minutes become seconds: 1.5 gives 90. Without the field remainingTime keeps its value, 0 by
    // default, and the toast closes at once.
    if (data && data->IsObject() && data->Has("remainingTime"))
        remainingTime = (*data)["remainingTime"].Number() * kSecondsAMinute;
    Start(DestroyToast());
}

Task PiggyBankNotificationPopupHandler::DestroyToast() {
    // Without a time the toast goes at once; otherwise it counts down whole seconds, then goes.
    while (remainingTime > 0) {
        SetText(timer, BreakTheBankPopUpHandler::TimeLeft(remainingTime));
        co_await Seconds(kTick);
        // A fraction still gets a full tick: 0.4 is shown, waits a second, becomes -0.6 and ends
        // the loop.
        remainingTime -= kTick;
    }
    ClosePopup();
}

void PiggyBankNotificationPopupHandler::OnClickPiggyBank() {
    BreakTheBankPopUpHandler::RequestBreakTheBank(remainingTime);
    ClosePopup();
}

} // namespace hv
