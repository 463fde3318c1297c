/*
 * Writes the goal counts and the reward into the pop-up, then prepares one message for each
 * broadcast key it has data for. A coin or chip balance is prepared twice: as a plain message
 * through SetBroadcastMessage, and as a delayed task that broadcasts it with a flight from the
 * reward's icon and then closes the pop-up. Both carry the notification's ReceivedTime.
 */
#include "bonus/goals/DailyGoalsAchievementPopupHandler.h"

#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "messages/notifications/NotificationCountData.h"
#include "messages/payloads/DailyGoalsCountData.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

HV_COMPONENT(DailyGoalsAchievementPopupHandler);

void DailyGoalsAchievementPopupHandler::Describe(Class<DailyGoalsAchievementPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("purchasedChips", &DailyGoalsAchievementPopupHandler::purchasedChips);
    c.Field("compelted", &DailyGoalsAchievementPopupHandler::compelted);
    c.Field("total", &DailyGoalsAchievementPopupHandler::total);
    c.Field("loyalCoinIcon", &DailyGoalsAchievementPopupHandler::loyalCoinIcon);
    c.Field("chipIcon", &DailyGoalsAchievementPopupHandler::chipIcon);
    c.Field("_EnableAutoDestroy", &DailyGoalsAchievementPopupHandler::_EnableAutoDestroy);
}

namespace {
// Treats an empty text like an absent one. The pointer leads into the optional itself, so it is
// valid only while that record lives.
const std::string* Present(const std::optional<std::string>& text) { return text && !text->empty() ? &*text : nullptr; }
} // namespace

void DailyGoalsAchievementPopupHandler::FillContent(const Args&) {
    // Null when there is no notification or its data is not JSON. The labels then keep their
    // template texts, but the automatic closing below still starts.
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (data && data->IsObject()) {
        auto counts = std::make_shared<DailyGoalsCountData>(*data);
        SetText(compelted, std::to_string(counts->complete));
        SetText(total, std::to_string(counts->total));
        const double received = mNotification->ReceivedTime;
        const std::string* coins = counts->loyaltyData ? Present(counts->loyaltyData->balance) : nullptr;
        const std::string* chips = counts->chipsData ? Present(counts->chipsData->balance) : nullptr;
        // The key list decides what is shown: a balance in the data whose key is not listed gets
        // no icon, message or animation.
        for (BroadcastKeys key : _BroadcastKeys) {
            if (key == BroadcastKeys::LoyaltyBalance && coins) {
                if (loyalCoinIcon) loyalCoinIcon->SetActive(true);
                SetBroadcastMessage(key, Value(BalanceUpdate::Of(*coins, received)));
                // The task takes the balance by value, since it resumes after this method has
                // returned and must not depend on the pointer into counts.
                Start(CharmsAchievementAnimation(key, loyalCoinIcon, *coins), "GoalCoins");
            } else if (key == BroadcastKeys::DailyGoalsCount) {
                // The badge's count, kept for badges made later, and the counters' message on closing.
                NotificationCountData("DailyGoalsCount", NotificationCountType::PROGRESS, *data);
                SetBroadcastMessage(key, Value(counts));
            } else if (key == BroadcastKeys::ChipBalance && chips) {
                if (chipIcon) chipIcon->SetActive(true);
                SetBroadcastMessage(key, Value(BalanceUpdate::Of(*chips, received)));
                Start(CharmsAchievementAnimation(key, chipIcon, *chips), "GoalChips");
                if (purchasedChips && Present(counts->chipsData->purchased))
                    purchasedChips->SetText(*counts->chipsData->purchased);
            }
        }
    }
    // Timed from the opening, without the announce delay. With an AutoDestroyDuration of 5, this
    // task closes at 5 seconds and a reward's task at 6.
    if (_EnableAutoDestroy) Start(AutoClose(), "GoalAutoClose");
}

Task DailyGoalsAchievementPopupHandler::CharmsAchievementAnimation(BroadcastKeys key, Ref<Object> icon,
                                                                   std::string balance) {
    co_await Seconds(kAnnounceDelaySeconds);
    std::shared_ptr<ZentAnimationProperties> flight;
    // Without an icon the flight stays null and the balance is still broadcast. The position is
    // read after the delay, so it is where the icon stands at that moment.
    if (icon) {
        flight = std::make_shared<ZentAnimationProperties>();
        flight->StartPosition = icon->CanvasCenter();
    }
    // Checked again because the task has been suspended since FillContent looked at the
    // notification.
    const double received = mNotification ? mNotification->ReceivedTime : 0.0;
    BroadcastManager::BroadcastMessage(key, Args{Value(BalanceUpdate::Of(balance)->With(flight, received))});
    co_await Seconds(AutoDestroyDuration);
    ClosePopup();
}

Task DailyGoalsAchievementPopupHandler::AutoClose() {
    co_await Seconds(AutoDestroyDuration);
    ClosePopup();
}

} // namespace hv
