#pragma once
// The happy-hour toast: counts down the time the notification gives (in minutes) and closes itself when it is up,
// or when a HappyHour message comes. A tap shows the details with the games' pictures and the same time left.
#include "app/core/IBroadcastListner.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;

class HapppyHourNotificationHandler final : public AbstractNotificationPopupHandler, public IBroadcastListner {
public:
    static void Describe(Class<HapppyHourNotificationHandler>& c);

    // Set in the template.
    Ref<CountDownTimer> timer;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnClickHappyHour();
    void PopupTurnedOn() override {}
    double RemainingSeconds() const { return remainingTime; }
    const std::vector<std::string>& Pictures() const { return imgPathList; }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return true; }
    void TurnedOff() override {}

private:
    Task CloseWhenUp(double seconds);
    void Expired() { ClosePopup(); }
    double remainingTime = 0;
    std::string mainPath;
    std::vector<std::string> imgPathList;
};

} // namespace hv
