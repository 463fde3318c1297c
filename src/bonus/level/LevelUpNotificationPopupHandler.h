#pragma once
// A new level: the level reached, the tier's picture and the reward, as a pop-up or as a toast. The template's
// broadcasts carry the level record and the new balances. With the animation on, the new balances fly from the
// reward icons to the header once: from the first tap on an action (the chips), or, in the toast, a second after it
// opened (coins and chips); the action tapped runs when the flight has had its time, and a toast without a tap
// closes then. Without the animation an action runs at once.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/IAnimationStateListener.h"

namespace hv {

class LazyLoader;

class LevelUpNotificationPopupHandler final : public AbstractNotificationPopupHandler, public IAnimationStateListener {
public:
    static void Describe(Class<LevelUpNotificationPopupHandler>& c);
    static constexpr double kToastDelaySeconds = 1.0;
    static constexpr double kAnimationSeconds = 3.0;

    // Set in the template.
    Ref<Label> purchasedChips; // the reward amount
    Ref<Label> levelCount;     // the new level
    Ref<LazyLoader> loyaltySprt;
    Ref<Object> chipIcon, loyaltyIcon; // the reward's icons, where its balances take off
    std::string rewardStr;             // the toast's prefix of the reward amount
    bool _EnableAutoDestroy = false;   // the toast closes itself once its balances have flown

    void AnimationComplete() override;
    bool IsAnimStarted() const { return isAnimStarted; }
    void OnFirstFrame() override;

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    void ShowReward(const Ref<Object>& icon, const std::string& amount);
    /// Sends one broadcast entry's balance with its flight; false when the entry has no balance to send.
    bool FlyBalance(BroadcastKeys key);
    Task AnimateAfteraDelay();
    Task WaitForAnimation();

    int mContentPosition = 0, mActionPosition = 0;
    std::string mButtonType;
    bool isAnimStarted = false;
};

} // namespace hv
