#pragma once
// A VIP tier reached: the level, the tier's name and picture, and the reward. Only the first tap acts: with the
// animation on, it flies the new balances from the reward's icons to the header and carries out its action three
// seconds later (a close hands the header the balances once more, at the notification's time).
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/IAnimationStateListener.h"

namespace hv {

class LazyLoader;

class VIPTierNotificationPopupHandler final : public AbstractNotificationPopupHandler, public IAnimationStateListener {
public:
    static void Describe(Class<VIPTierNotificationPopupHandler>& c);
    static constexpr double kAnimationSeconds = 3.0;

    // Set in the template.
    Ref<Label> lblLevel, lblReward, lblLyltName;
    Ref<Object> chipIcon, loyaltyIcon, rewardPanel;
    Ref<LazyLoader> vipImage, vipImageCenter;

    void AnimationComplete() override;
    /// The template's Collect: the first tap flies the balances and closes when they have flown.
    void OnClickCollect() {
        if (!HandleAction(0, 0, "")) ClosePopup();
    }
    void OnFirstFrame() override { PlayLaunchMusic(); }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    void FlyBalance(BroadcastKeys key);
    Task WaitForAnimation();
    int mContentPosition = 0, mActionPosition = 0;
    std::string mButtonType;
};

} // namespace hv
