/*
 * Fills the tier pop-up from the notification's JSON and sends the new balances on their way.
 * FillContent shows the level, reward, pictures and tier name, then stores the level data and
 * balances as broadcast messages under their keys. On the first tap HandleAction has FlyBalance
 * read those balances back and broadcast them with a flight from the reward icons, then waits on a
 * timed task. AnimationComplete ends the wait by closing the pop-up or carrying out the remembered
 * action, so FillContent has to run before a tap for anything to fly.
 */
#include "bonus/vip/VIPTierNotificationPopupHandler.h"

#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "messages/notifications/RewardInfoData.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

HV_COMPONENT(VIPTierNotificationPopupHandler);

void VIPTierNotificationPopupHandler::Describe(Class<VIPTierNotificationPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("lblLevel", &VIPTierNotificationPopupHandler::lblLevel);
    c.Field("lblReward", &VIPTierNotificationPopupHandler::lblReward);
    c.Field("lblLyltName", &VIPTierNotificationPopupHandler::lblLyltName);
    c.Field("chipIcon", &VIPTierNotificationPopupHandler::chipIcon);
    c.Field("loyaltyIcon", &VIPTierNotificationPopupHandler::loyaltyIcon);
    c.Field("rewardPanel", &VIPTierNotificationPopupHandler::rewardPanel);
    c.Field("vipImage", &VIPTierNotificationPopupHandler::vipImage);
    c.Field("vipImageCenter", &VIPTierNotificationPopupHandler::vipImageCenter);
    c.Method("AnimationComplete", &VIPTierNotificationPopupHandler::AnimationComplete);
    c.Method("OnClickCollect", &VIPTierNotificationPopupHandler::OnClickCollect);
}

namespace {
// Treats an absent text and an empty one alike, so callers test one pointer. The pointer refers
// into the optional passed in and is valid as long as that record lives and is unchanged.
const std::string* Present(const std::optional<std::string>& text) { return text && !text->empty() ? &*text : nullptr; }
} // namespace

void VIPTierNotificationPopupHandler::FillContent(const Args&) {
    // Without a notification, or with data that is not a JSON object, the pop-up keeps what the
    // template shows and no balance is stored.
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (!data || !data->IsObject()) return;
    auto level = std::make_shared<LevelupData>(*data);
    if (const std::string* lvl = Present(level->lvl)) SetText(lblLevel, *lvl);
    const std::string* chipReward = level->chipsData ? Present(level->chipsData->purchased) : nullptr;
    const std::string* coinReward = level->loyaltyData ? Present(level->loyaltyData->purchased) : nullptr;
    // One reward is shown: chips win over loyalty points when both are present. With neither, or
    // without a reward label, the whole panel is hidden.
    if (lblReward && chipReward) {
        if (chipIcon) chipIcon->SetActive(true);
        lblReward->SetText(*chipReward);
    } else if (lblReward && coinReward) {
        if (loyaltyIcon) loyaltyIcon->SetActive(true);
        lblReward->SetText(*coinReward);
    } else if (rewardPanel) {
        rewardPanel->SetActive(false);
    }
    if (const std::string* picture = Present(level->loyltyimg))
        for (const Ref<LazyLoader>& image : {vipImage, vipImageCenter})
            if (image) image->SetAsset(Value(), Args{Value(*picture)});
    // mNotification cannot be null here, because data was read from it and the early return covers
    // the null case.
    const double received = mNotification->ReceivedTime;
    // These messages are kept by key, and FlyBalance later looks the two balances up under the
    // same keys. A balance that is absent or empty is not stored here.
    SetBroadcastMessage(BroadcastKeys::LevelXp, Value(level));
    if (level->loyaltyData && Present(level->loyaltyData->balance))
        SetBroadcastMessage(BroadcastKeys::LoyaltyBalance,
                            Value(BalanceUpdate::Of(*level->loyaltyData->balance, received)));
    if (level->chipsData && Present(level->chipsData->balance))
        SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(BalanceUpdate::Of(*level->chipsData->balance, received)));
    if (const std::string* tier = Present(level->loyltPt)) SetText(lblLyltName, *tier);
}

// Sends the balance stored under the key again, this time with a flight attached. It does nothing
// when no balance is stored or its text is empty.
void VIPTierNotificationPopupHandler::FlyBalance(BroadcastKeys key) {
    const auto update = BroadcastMessageOf(key).As<BalanceUpdate>();
    if (!update || update->balance.empty()) return;
    const Ref<Object>& icon = key == BroadcastKeys::ChipBalance ? chipIcon : loyaltyIcon;
    std::shared_ptr<ZentAnimationProperties> flight;
    // Without an icon the flight stays null and the balance is still broadcast, so a template
    // lacking the icon loses the start point but not the update.
    if (icon) {
        flight = std::make_shared<ZentAnimationProperties>();
        flight->StartPosition = icon->CanvasCenter();
    }
    BroadcastManager::BroadcastMessage(key, Args{Value(update->With(flight, update->receivedTime))});
}

bool VIPTierNotificationPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                   const std::string& buttonType) {
    // True tells OnClickCollect that the tap is dealt with, so a repeated tap does not close the
    // pop-up while the balances are in flight.
    if (isActionBlocked) return true; // only the first tap acts
    isActionBlocked = true;
    // False hands the tap back: OnClickCollect then closes at once. The block set above stays on,
    // so this too happens for one tap.
    if (!isAnimationEnabled) return false;
    // The action runs after the wait, when the arguments of this call are gone, so they are copied
    // into members first.
    mContentPosition = contentPosition;
    mActionPosition = actionPosition;
    mButtonType = buttonType;
    FlyBalance(BroadcastKeys::LoyaltyBalance);
    FlyBalance(BroadcastKeys::ChipBalance);
    Start(WaitForAnimation(), "VipTierWait");
    return true;
}

Task VIPTierNotificationPopupHandler::WaitForAnimation() {
    co_await Seconds(kAnimationSeconds);
    AnimationComplete();
}

void VIPTierNotificationPopupHandler::AnimationComplete() {
    // Collect passes an empty button type, which means there is no action to carry out beyond
    // closing.
    if (mButtonType.empty()) return ClosePopup();
    ProceedAction(mContentPosition, mActionPosition, mButtonType);
}

} // namespace hv
