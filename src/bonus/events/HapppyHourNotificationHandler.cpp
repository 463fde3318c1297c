/*
 * Fills the toast from its notification's JSON and closes it by whichever comes first: the
 * countdown label, the CloseWhenUp task or a HappyHour broadcast. The remaining time and the
 * picture paths read in FillContent are kept for OnClickHappyHour, which hands them to the details
 * pop-up.
 */
#include "bonus/events/HapppyHourNotificationHandler.h"

#include "app/core/BroadcastManager.h"
#include "bonus/events/HappyHourOpener.h"
#include "engine/Log.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

HV_COMPONENT(HapppyHourNotificationHandler);

void HapppyHourNotificationHandler::Describe(Class<HapppyHourNotificationHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("timer", &HapppyHourNotificationHandler::timer);
    c.Method("OnClickHappyHour", &HapppyHourNotificationHandler::OnClickHappyHour);
}

void HapppyHourNotificationHandler::OnFirstFrame() {
    BroadcastManager::AddListener(BroadcastKeys::HappyHour, Ref<Component>(this));
    PlayLaunchMusic();
}

void HapppyHourNotificationHandler::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::HappyHour, Ref<Component>(this));
    AbstractNotificationPopupHandler::OnDestroyed();
}

void HapppyHourNotificationHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (data && data->IsObject() && data->HasMembers()) {
        if (data->Has("remainingTime")) {
            // The notification gives minutes while the timer and the task take seconds: 15 becomes
            // 900.
            remainingTime = (*data)["remainingTime"].Number() * 60;
            if (timer)
                timer->SetTimer(
                    remainingTime,
                    CountDownTimer::CountDownTimeExpired::Bind(this, &HapppyHourNotificationHandler::Expired), true);
        }
        // The folder and the name are joined as they are, so the path must bring its own
        // separator: "img/" and "a.png" give "img/a.png".
        mainPath = (*data)["imgIconPath"].Text();
        for (const Json& game : (*data)["casinoGameList"].Elements())
            imgPathList.push_back(mainPath + game.Text());
    }
    // A toast without a time goes on its next frame.
    Start(CloseWhenUp(remainingTime), "HappyHourEnd");
}

Task HapppyHourNotificationHandler::CloseWhenUp(double seconds) {
    if (seconds > 0)
        co_await Seconds(seconds);
    else
        co_await NextFrame();
    ClosePopup();
}

void HapppyHourNotificationHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::HappyHour) return;
    // A message without data leaves the toast up; one with data closes it, whatever the data
    // holds.
    if (!datas || datas->Empty()) {
        LogInfo("Bonus", "Empty broad cast data received");
        return;
    }
    // The waiting task is stopped first, so that it doesn't close the toast a second time.
    StopTasks("HappyHourEnd");
    if (timer) timer->StopCountDown(true);
    ClosePopup();
}

void HapppyHourNotificationHandler::OnClickHappyHour() {
    OpenHappyHourDetails(imgPathList, timer ? timer->GetCurrentCountDownInSeconds() : remainingTime);
}

} // namespace hv
