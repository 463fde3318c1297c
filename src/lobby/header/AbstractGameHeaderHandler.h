#pragma once
// The header bar at the top of the lobbies and of the game screens: the player's name, chip and loyalty-coin
// balances, level progress, avatar and tier pictures, the sale-offer banner in place of the buy button, and the
// buttons to the store, the profile, the settings, the piggy bank, the main menu and the way home.
//
// The header owns the chip balance on show: the machine's spin is checked against it, the machine shows its bet and
// its win through it, and pop-ups that name the balance read it (`ShownChips`). The user state keeps the balance
// last told, which differs from the one on show while the header holds updates back.
//
// The screen's manager fills it when the screen opens; afterwards it follows the message bus. It can hold chip
// balances back: between a SpinStart and a SpinStop that carry data, a new balance only goes to the user state and
// the last one is shown at the release. SpinStart and SpinStop without data (the reel machines and web games send
// them so) leave the hold alone: a reel machine sets the balance itself when a spin starts and when its reels stop.
//
// Every widget reference may be missing; each use checks it first.
#include "app/core/IBroadcastListner.h"
#include "base/Decimal.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include <memory>
#include <string>

namespace hv {

class AbstractUserBalanceHandler;
class LazyLoader;
class Label;
class Object;
class LevelSlider;
class TweenAlpha;
struct AnimateBalance;
struct SaleOfferNotificationData;
struct SlotUserInfo;
struct ZentAnimationProperties;

class AbstractGameHeaderHandler : public Component, public IBroadcastListner {
public:
    static constexpr int kNameLimit = 7;
    static void Describe(Class<AbstractGameHeaderHandler>& c);

    /// The header of the screen on show.
    static inline Ref<AbstractGameHeaderHandler> Instance;

    // The widgets of the bar.
    Ref<Label> lblUserName;
    Ref<AbstractUserBalanceHandler> ChipsBalanceHandler;
    Ref<LevelSlider> _LevelSlider;
    Ref<Label> _LoyaltyTier;
    Ref<Object> _Banner;
    Ref<Label> _BannerLabel;
    Ref<Object> _BuyButton;
    Ref<TweenAlpha> _TweenSale;
    Ref<LazyLoader> _LevelImg;
    Ref<LazyLoader> _VipImg;
    Ref<LazyLoader> _ProfileImg;
    Ref<AbstractUserBalanceHandler> LoyaltyPointBalanceHandler;
    Ref<Object> _chipIcon; // where flying chips land
    Ref<Object> _coinIcon;
    // Handed to the profile screen.
    bool IsTrellisEnabled = false;
    bool IsLinkKXBtnEnabled = false;

    const std::string& UserName() const { return userName; }
    /// Shows the name cut to kNameLimit characters.
    void UserName(const std::string& name);
    // What a game screen tells its header; virtual so that a screen can be tried against a stand-in.
    virtual void SetUserName(const std::string& name) { UserName(name); }

    /// The chip balance on show: the header's on the screen on show, else the one last told to the user state.
    static Decimal ShownChips();

    /// The balance last shown, as text.
    std::string ChipsBalance() const { return mShownChips.ToString(); }
    /// Shows a chip balance, or, while the hold is on, only stores it in the user state. Animation properties fly
    /// chips from their start to the chip icon; `animateBalance` rolls the figure. A text that is no amount is
    /// refused; a blank one leaves the figure as it is.
    void SetChipsBalance(const std::string& value, const std::shared_ptr<ZentAnimationProperties>& animationProperty,
                         const std::shared_ptr<AnimateBalance>& animateBalance);
    virtual void SetChipsBalance(const std::string& value, bool animate);
    /// The same for an amount already read.
    void ShowChips(const Decimal& value, const std::shared_ptr<ZentAnimationProperties>& animationProperty,
                   const std::shared_ptr<AnimateBalance>& animateBalance);
    /// Switches the hold on or off; a release shows the balance last stored in the user state, without animation.
    void LockUpdate(bool value);
    bool IsUpdateLocked() const { return lockBalanceUpdate; }
    /// The balance on show as a number.
    const Decimal& ChipsBalanceInLong() const { return mShownChips; }
    void ChipsBalanceInLong(const Decimal& value) { ShowChips(value, nullptr, nullptr); }

    double LoyaltyChipsBalance() const { return mLoyaltyChipsBal; }
    void LoyaltyChipsBalance(double value) { SetLoyaltyBalance(value, nullptr); }
    void SetLoyaltyBalance(double value, const std::shared_ptr<ZentAnimationProperties>& animationProperty);

    const std::string& UserAvatar() const { return mUserAvatar; }
    virtual void UserAvatar(const std::string& address);
    /// The tier's badge and bar pictures, from the level block's address.
    void LoyaltyImage(const SlotUserInfo& level);
    /// The tier's badge (on the level slider) and its bar picture, each from its own address; empty keeps it.
    virtual void SetLevelVipImage(const std::string& address);
    virtual void SetLevelImage(const std::string& address);

    const std::string& LevelPercent() const { return mUserlevlPercent; }
    /// Progress in the level, 0..100, as text: moves the level slider's bar.
    void LevelPercent(const std::string& percent);
    virtual void SetLoyaltyTier(const std::string& tier);

    void OnClickBuyChips();
    void OnClickProfile();
    void OnClickProfileVIP();
    void OnClickTrellisCard();
    void OnClickSettings();
    void OnClickSettings_V2() { OnClickSettings(); }
    void OnClickBank();
    void OnClickMenu();
    virtual void OnClickHomeOrBack() = 0;

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) override;
    void ToggleLabel(const std::string& val);
    void ToogleSaleOffer(const std::shared_ptr<SaleOfferNotificationData>& offer);
    void ShowBuyButton(bool isShow);
    /// Hides the icon while `status` is true.
    void SetChipIconView(bool status);
    void SetCoinIconView(bool status);
    /// Flies chips from a canvas position to the chip icon.

    void OnFirstFrame() override;

protected:
    /// Receive time of the last timed balance update applied.
    double lastChipBalanceUpdateTime = 0;

private:
    void ReportFirstSpin(const Decimal& value) const;
    void ShowTimed(const std::string& balance, double receivedTime, const char* behindLog,
                   const std::shared_ptr<ZentAnimationProperties>& animation,
                   const std::shared_ptr<AnimateBalance>& animateBalance);
    void OnSpinWallet(const Args& data);
    void OnChipBalance(const Args& data);
    void OnWalletWithChipsAndCoins(const Args& data);

    std::string userName;
    Decimal mShownChips;
    bool lockBalanceUpdate = false;
    double mLoyaltyChipsBal = 0;
    std::string mUserAvatar;
    std::string mUserlevlPercent;
};

} // namespace hv
