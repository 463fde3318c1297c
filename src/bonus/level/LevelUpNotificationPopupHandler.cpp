/*
 * Fills a level-up notice from its LevelupData record and sends the new balances to the header,
 * flying from the reward icons. FillContent stores the record and the balances as broadcast
 * entries, and FlyBalance later reads them back by key, so the content has to be filled before
 * anything can fly. A tap through HandleAction and the toast's timer can both start the flight,
 * and the shared isAnimStarted lets only the first of them do it. After the wait,
 * AnimationComplete runs the remembered action or closes the notice.
 */
#include "bonus/level/LevelUpNotificationPopupHandler.h"
#include "app/core/BalanceUpdate.h"

#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "media/images/LazyLoader.h"
#include "messages/notifications/RewardInfoData.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

HV_COMPONENT(LevelUpNotificationPopupHandler);

void LevelUpNotificationPopupHandler::Describe(Class<LevelUpNotificationPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("purchasedChips", &LevelUpNotificationPopupHandler::purchasedChips);
    c.Field("levelCount", &LevelUpNotificationPopupHandler::levelCount);
    c.Field("loyaltySprt", &LevelUpNotificationPopupHandler::loyaltySprt);
    c.Field("chipIcon", &LevelUpNotificationPopupHandler::chipIcon);
    c.Field("loyaltyIcon", &LevelUpNotificationPopupHandler::loyaltyIcon);
    c.Field("rewardStr", &LevelUpNotificationPopupHandler::rewardStr);
    c.Field("_EnableAutoDestroy", &LevelUpNotificationPopupHandler::_EnableAutoDestroy);
    c.Method("AnimationComplete", &LevelUpNotificationPopupHandler::AnimationComplete);
}

void LevelUpNotificationPopupHandler::OnFirstFrame() { PlayLaunchMusic(); }

namespace {

// The last type found wins, and nested lists are searched in their place. A nested list holding no
// type gives None, which is ignored: a list of Auto followed by an empty list still yields Auto.
NotificationType LastTypeIn(const Args& items) {
    NotificationType type = NotificationType::None;
    for (const Value& item : items) {
        if (auto found = item.Get<NotificationType>())
            type = *found;
        else if (auto nested = item.Get<Args>()) {
            if (NotificationType inner = LastTypeIn(*nested); inner != NotificationType::None) type = inner;
        }
    }
    return type;
}

// An empty text counts as missing. The pointer leads into the optional itself, so it holds only as
// long as the record that owns the text.
const std::string* Present(const std::optional<std::string>& text) { return text && !text->empty() ? &*text : nullptr; }

} // namespace

void LevelUpNotificationPopupHandler::FillContent(const Args& dataList) {
    const NotificationType type = LastTypeIn(dataList);
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    // Without a record nothing is broadcast, no text is set and the toast's timer is not started.
    if (!data || data->IsAbsent() || data->IsNull()) return;
    auto level = std::make_shared<LevelupData>(*data);
    SetBroadcastMessage(BroadcastKeys::LevelXp, Value(level));
    const std::string* coins = level->loyaltyData ? Present(level->loyaltyData->balance) : nullptr;
    const std::string* chips = level->chipsData ? Present(level->chipsData->balance) : nullptr;
    if (coins) SetBroadcastMessage(BroadcastKeys::LoyaltyBalance, Value(BalanceUpdate::Of(*coins)));
    if (chips) SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(BalanceUpdate::Of(*chips)));

    const std::string* chipReward = level->chipsData ? Present(level->chipsData->purchased) : nullptr;
    const std::string* coinReward = level->loyaltyData ? Present(level->loyaltyData->purchased) : nullptr;
    // Here the chips come first and the coins are the fallback, and only the icon of the reward
    // shown is switched on.
    if (purchasedChips) {
        if (chipReward)
            ShowReward(chipIcon, *chipReward);
        else if (coinReward)
            ShowReward(loyaltyIcon, *coinReward);
    }
    if (levelCount && Present(level->lvl)) {
        levelCount->SetText(*level->lvl);
        AnalyticsPluginHandler::AchieveLevelEvent(*level->lvl);
    }
    if (loyaltySprt && Present(level->loyltyimg)) loyaltySprt->SetAsset(Value(), Args{Value(*level->loyltyimg)});
    // The prefixed text and the timer are for the Auto type alone; with other types the flight
    // waits for a tap.
    if (type != NotificationType::Auto) return;
    // The toast names one reward; the coins win when both are given.
    if (chipReward) SetText(purchasedChips, rewardStr + *chipReward);
    if (coinReward) SetText(purchasedChips, rewardStr + *coinReward);
    if (isAnimationEnabled) Start(AnimateAfteraDelay(), "LevelUpToast");
}

// Requires purchasedChips to be set, which FillContent checks before calling; the icon may be
// missing.
void LevelUpNotificationPopupHandler::ShowReward(const Ref<Object>& icon, const std::string& amount) {
    if (icon) icon->SetActive(true);
    purchasedChips->SetText(amount);
}

bool LevelUpNotificationPopupHandler::FlyBalance(BroadcastKeys key) {
    const auto update = BroadcastMessageOf(key).As<BalanceUpdate>();
    if (!update || update->balance.empty()) return false;
    const Ref<Object>& icon = key == BroadcastKeys::ChipBalance ? chipIcon : loyaltyIcon;
    // A missing icon leaves the flight null, and the balance is still sent, only without a
    // starting point.
    std::shared_ptr<ZentAnimationProperties> flight;
    if (icon) {
        flight = std::make_shared<ZentAnimationProperties>();
        flight->StartPosition = icon->CanvasCenter();
    }
    // The chips are timed by the notification, so that the same balance sent again on closing shows once.
    const bool chips = key == BroadcastKeys::ChipBalance;
    const double received = chips && mNotification ? mNotification->ReceivedTime : 0.0;
    BroadcastManager::BroadcastMessage(key, Args{Value(update->With(flight, received))});
    return true;
}

Task LevelUpNotificationPopupHandler::AnimateAfteraDelay() {
    co_await Seconds(kToastDelaySeconds);
    // A tap during the delay has already started the flight. With a tap after 0.4 seconds this
    // returns at 1.0 instead of sending the chips a second time.
    if (isAnimStarted) co_return;
    isAnimStarted = true;
    FlyBalance(BroadcastKeys::LoyaltyBalance);
    FlyBalance(BroadcastKeys::ChipBalance);
    // The closing wait begins after the balances are sent, so an untouched toast closes about 1 +
    // 3 = 4 seconds after it was filled.
    if (_EnableAutoDestroy) Start(WaitForAnimation(), "LevelUpWait");
}

bool LevelUpNotificationPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                   const std::string& buttonType) {
    if (!isAnimationEnabled) return false;
    // The tap is stored before the check below, so a later tap during the wait replaces the
    // earlier one: when a tap at 0 seconds starts the flight and another follows at 2, the second
    // one's action runs at 3.
    mContentPosition = contentPosition;
    mActionPosition = actionPosition;
    mButtonType = buttonType;
    if (isAnimStarted) return true; // the action runs when the wait ends
    isAnimStarted = true;
    if (FlyBalance(BroadcastKeys::ChipBalance)) Start(WaitForAnimation(), "LevelUpWait");
    return true;
}

Task LevelUpNotificationPopupHandler::WaitForAnimation() {
    co_await Seconds(kAnimationSeconds);
    AnimationComplete();
}

void LevelUpNotificationPopupHandler::AnimationComplete() {
    // An empty button type means that no action was tapped before the time ran out.
    if (mButtonType.empty()) return ClosePopup();
    ProceedAction(mContentPosition, mActionPosition, mButtonType);
}

} // namespace hv
