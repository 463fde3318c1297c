#pragma once
// A daily goal reached: the goals done of all and the reward with its icon. A second after it opens, the new
// balance flies from the reward's icon to the header; the pop-up closes itself AutoDestroyDuration seconds later.
// Closing tells the goal counters the new count. Closed sooner, it hands the header the balance all the same (at
// the notification's time, so that the balance shows once).
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class DailyGoalsAchievementPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<DailyGoalsAchievementPopupHandler>& c);
    static constexpr double kAnnounceDelaySeconds = 1.0;

    // Set in the template.
    Ref<Label> purchasedChips, compelted, total;
    Ref<Object> loyalCoinIcon, chipIcon;
    bool _EnableAutoDestroy = false;

    void OnFirstFrame() override { PlayLaunchMusic(); }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return false; }

private:
    Task CharmsAchievementAnimation(BroadcastKeys key, Ref<Object> icon, std::string balance);
    Task AutoClose();
};

} // namespace hv
