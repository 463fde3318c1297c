/*
 * Keeps the header's balances, name, level, pictures and sale banner in step with setters and bus
 * messages. Chip amounts given as text pass through `SetChipsBalance`, which reads them, and then
 * `ShowChips`, which stores them in the user state and shows them unless the hold is on. Timed
 * updates go through `ShowTimed` first, which drops those that are not newer than the last one.
 * `LockUpdate` switches the hold and, on release, replays the amount stored in the user state.
 * Coin balances take a separate path that knows no hold.
 */
#include "lobby/header/AbstractGameHeaderHandler.h"
#include "account/settings/SlotGameSettings.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/ServerAmount.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "bonus/HourlyBonusCollected.h"
#include "bonus/level/LevelSlider.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TweenAlpha.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/payloads/SaleOfferNotificationData.h"
#include "messages/payloads/events/WalletNotificationData.h"
#include "messages/payloads/events/WalletNotificationDataWithChipsAndCoins.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/RtsManager.h"
#include "operator/card/TrellisCardHandler.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "social/ProfileManager.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/HVUserBalanceHandler.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <algorithm>
#include <cstdlib>

namespace hv {

namespace {
constexpr const char* kChannel = "Header";
// The wallet type that makes `OnSpinWallet` send SpinStart.
constexpr const char* kDebit = "CASINODEBIT";
constexpr double kPercent = 100;

bool Blank(const std::string& text) { return Trim(text).empty(); }

} // namespace

void AbstractGameHeaderHandler::Describe(Class<AbstractGameHeaderHandler>& c) {
    c.Field("lblUserName", &AbstractGameHeaderHandler::lblUserName);
    c.Field("ChipsBalanceHandler", &AbstractGameHeaderHandler::ChipsBalanceHandler);
    c.Field("_LevelSlider", &AbstractGameHeaderHandler::_LevelSlider);
    c.Field("_LoyaltyTier", &AbstractGameHeaderHandler::_LoyaltyTier);
    c.Field("_Banner", &AbstractGameHeaderHandler::_Banner);
    c.Field("_BannerLabel", &AbstractGameHeaderHandler::_BannerLabel);
    c.Field("_BuyButton", &AbstractGameHeaderHandler::_BuyButton);
    c.Field("_TweenSale", &AbstractGameHeaderHandler::_TweenSale);
    c.Field("_LevelImg", &AbstractGameHeaderHandler::_LevelImg);
    c.Field("_VipImg", &AbstractGameHeaderHandler::_VipImg);
    c.Field("_ProfileImg", &AbstractGameHeaderHandler::_ProfileImg);
    c.Field("LoyaltyPointBalanceHandler", &AbstractGameHeaderHandler::LoyaltyPointBalanceHandler);
    c.Field("_chipIcon", &AbstractGameHeaderHandler::_chipIcon);
    c.Field("_coinIcon", &AbstractGameHeaderHandler::_coinIcon);
    c.Field("IsTrellisEnabled", &AbstractGameHeaderHandler::IsTrellisEnabled);
    c.Field("IsLinkKXBtnEnabled", &AbstractGameHeaderHandler::IsLinkKXBtnEnabled);
    c.Method("OnClickBuyChips", &AbstractGameHeaderHandler::OnClickBuyChips);
    c.Method("OnClickProfile", &AbstractGameHeaderHandler::OnClickProfile);
    c.Method("OnClickProfileVIP", &AbstractGameHeaderHandler::OnClickProfileVIP);
    c.Method("OnClickTrellisCard", &AbstractGameHeaderHandler::OnClickTrellisCard);
    c.Method("OnClickSettings", &AbstractGameHeaderHandler::OnClickSettings);
    c.Method("OnClickSettings_V2", &AbstractGameHeaderHandler::OnClickSettings_V2);
    c.Method("OnClickBank", &AbstractGameHeaderHandler::OnClickBank);
    c.Method("OnClickMenu", &AbstractGameHeaderHandler::OnClickMenu);
    // `OnClickHomeOrBack` is pure virtual; a call through this member pointer reaches the derived
    // header's own version.
    c.Method("OnClickHomeOrBack", &AbstractGameHeaderHandler::OnClickHomeOrBack);
}

// ---- name, level, pictures -----------------------------------------------------------------------------------

void AbstractGameHeaderHandler::UserName(const std::string& name) {
    // The full name is kept for the getter; only the label gets the cut one.
    userName = name;
    if (!lblUserName) {
        LogInfo(kChannel, "User name reference is missing");
        return;
    }
    lblUserName->SetText(GorvikUtils::WrapText(name, kNameLimit));
}

void AbstractGameHeaderHandler::UserAvatar(const std::string& address) {
    mUserAvatar = address;
    if (!_ProfileImg) {
        LogInfo(kChannel, "Failed to refer profile field");
        return;
    }
    _ProfileImg->SetAsset(Value(), Args{Value(address)});
}

void AbstractGameHeaderHandler::LoyaltyImage(const SlotUserInfo& level) {
    SetLevelVipImage(level.LoyaltyImg);
    SetLevelImage(level.LoyaltyBarImg());
}

void AbstractGameHeaderHandler::SetLevelVipImage(const std::string& address) {
    if (!address.empty() && _VipImg) _VipImg->SetAsset(Value(), Args{Value(address)});
}

void AbstractGameHeaderHandler::SetLevelImage(const std::string& address) {
    if (!address.empty() && _LevelImg) _LevelImg->SetAsset(Value(), Args{Value(address)});
}

void AbstractGameHeaderHandler::LevelPercent(const std::string& percent) {
    mUserlevlPercent = percent;
    // The text \"45\" sets the bar to 0.45. A text that does not start with a number reads as 0
    // and empties the bar.
    if (_LevelSlider && _LevelSlider->_progressBar)
        _LevelSlider->_progressBar->SetValue(static_cast<float>(std::atof(percent.c_str()) / kPercent));
}

void AbstractGameHeaderHandler::SetLoyaltyTier(const std::string& tier) {
    if (_LoyaltyTier) _LoyaltyTier->SetText(ToUpper(tier));
}

// ---- chip balance --------------------------------------------------------------------------------------------

Decimal AbstractGameHeaderHandler::ShownChips() {
    // The header's figure comes first because during a hold the user state may already carry a
    // newer amount than the player sees.
    if (Instance) return Instance->ChipsBalanceInLong();
    return UserProperty::ChipBalanceDecimal();
}

void AbstractGameHeaderHandler::SetChipsBalance(const std::string& value,
                                                const std::shared_ptr<ZentAnimationProperties>& animationProperty,
                                                const std::shared_ptr<AnimateBalance>& animateBalance) {
    // A blank text is still written to the user state, but the label and `mShownChips` stay. If it
    // is the stored value when a hold ends, the release therefore changes nothing on screen.
    if (Blank(value)) {
        UserProperty::mChipBalance = value;
        return;
    }
    // A text that yields no amount changes neither the user state nor the label.
    if (auto amount = ServerAmount::Chips(value, "header chip balance"))
        ShowChips(*amount, animationProperty, animateBalance);
}

void AbstractGameHeaderHandler::ShowChips(const Decimal& value,
                                          const std::shared_ptr<ZentAnimationProperties>& animationProperty,
                                          const std::shared_ptr<AnimateBalance>& animateBalance) {
    const std::string text = value.ToString();
    // Written before the hold is tested, since the release in `LockUpdate` reads the amount back
    // from here.
    UserProperty::mChipBalance = text;
    // A held update leaves only its amount behind. A later one overwrites it, and the animations
    // passed with it are not kept for the release.
    if (lockBalanceUpdate) {
        LogInfo(kChannel, "chip balance update is on hold : {}", text);
        return;
    }
    // Must run before `mShownChips` is overwritten, because it compares the new amount with the
    // one shown until now.
    ReportFirstSpin(value);
    mShownChips = value;
    // The label sends the chips' flight and waits for it to land before it shows the balance.
    if (ChipsBalanceHandler) ChipsBalanceHandler->SetValue(text, animationProperty, animateBalance);
}

void AbstractGameHeaderHandler::SetChipsBalance(const std::string& value, bool animate) {
    std::shared_ptr<AnimateBalance> how;
    // Without animation `how` stays null, the same as passing no roll at all.
    if (animate) {
        how = std::make_shared<AnimateBalance>();
        how->PlayAnimation = true;
    }
    SetChipsBalance(value, nullptr, how);
}

void AbstractGameHeaderHandler::ReportFirstSpin(const Decimal& value) const {
    // The first time a whole number of chips goes down is the player's first spin.
    const bool whole = !value.IsNegative() && value.Scale() == 0;
    // Only a stored \"false\", in any letter case and with spaces around it, lets the event
    // through; an empty or different value stops it.
    if (!whole || ToLower(Trim(UserProperty::FBlogFirstSpin())) != "false") return;
    // A fall from 5000 to 4900 counts. A first balance, with 0 shown before, does not, and neither
    // does a fall to 0 or a rise.
    if (mShownChips > Decimal() && !value.IsZero() && mShownChips > value) {
        AnalyticsPluginHandler::FirstSpinEvent();
        // Makes the check above end every later call, so the event is not sent again while this
        // value stands.
        UserProperty::FBlogFirstSpin("true");
    }
}

void AbstractGameHeaderHandler::LockUpdate(bool value) {
    // Only the change from on to off is a release; switching off a hold that is not on shows
    // nothing again.
    const bool release = lockBalanceUpdate && !value;
    // The flag has to change before the balance is set, or `ShowChips` would hold the released
    // amount back once more. With 5000 shown, a hold, then 4900 and 5200 arriving, the release
    // goes straight from 5000 to 5200.
    lockBalanceUpdate = value;
    if (release) SetChipsBalance(UserProperty::mChipBalance, nullptr, nullptr);
}

void AbstractGameHeaderHandler::SetLoyaltyBalance(double value,
                                                  const std::shared_ptr<ZentAnimationProperties>& animationProperty) {
    // The amount is only checked here; a refused one leaves the member, the user state and the
    // label untouched. The chip hold has no effect on coins.
    if (!ServerAmount::Coins(value, "header coin balance")) return;
    mLoyaltyChipsBal = value;
    UserProperty::mLoyaltyChipBalance = value;
    if (LoyaltyPointBalanceHandler) LoyaltyPointBalanceHandler->SetValue(value, animationProperty);
}

// ---- the message bus -----------------------------------------------------------------------------------------

void AbstractGameHeaderHandler::ShowTimed(const std::string& balance, double receivedTime, const char* behindLog,
                                          const std::shared_ptr<ZentAnimationProperties>& animation,
                                          const std::shared_ptr<AnimateBalance>& animateBalance) {
    // A time of 0 or less marks an update without a time: it is shown without a check and does not
    // move the last time. With 100 as the last time, 90 and 100 are ignored, while 101 is shown
    // and becomes the new last time.
    if (receivedTime > 0) {
        if (receivedTime <= lastChipBalanceUpdateTime) {
            LogInfo(kChannel, "{}", behindLog);
            return;
        }
        // The time moves on even when the hold then keeps the amount off the label, so an older
        // update cannot replace the stored one.
        lastChipBalanceUpdateTime = receivedTime;
    }
    SetChipsBalance(balance, animation, animateBalance);
}

void AbstractGameHeaderHandler::OnSpinWallet(const Args& data) {
    for (const Value& item : data) {
        auto wallet = item.As<WalletNotificationData>();
        if (!wallet) continue;
        const std::string balance = wallet->balance.value_or("");
        // The balance is shown before SpinStart is sent below, so the amount after the bet is not
        // caught by the hold that message sets. SpinStart carries a value because
        // `BroadcastMessage` drops messages without data.
        if (!balance.empty())
            ShowTimed(balance, wallet->ReceivedTime, "ignored wallet balance update due notif received time is behind",
                      nullptr, nullptr);
        // A web game's bet: the win that follows is held back until its reels have stopped.
        if (wallet->WType.value_or("") == kDebit)
            BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart, Args{Value(true)});
        LogInfo(kChannel, "chip balance update blocked");
    }
}

void AbstractGameHeaderHandler::OnChipBalance(const Args& data) {
    auto update = data.FirstAs<BalanceUpdate>();
    const std::string balance = update ? std::string(Trim(update->balance)) : std::string();
    // A missing update also ends up as an empty balance, so past this line `update` is not null.
    if (balance.empty()) return;
    ShowTimed(balance, update->receivedTime, "ignored chip balance update due notif received time is behind",
              update->flight, update->roll);
}

void AbstractGameHeaderHandler::OnWalletWithChipsAndCoins(const Args& data) {
    auto update = data.Empty() ? nullptr : data[0].As<WalletNotificationDataWithChipsAndCoins>();
    if (!update) return;
    LogInfo(kChannel, "Received wallet update notif");
    LogInfo(kChannel, "Received wallet update notif data is not null");
    const std::string chips = update->chipsData ? update->chipsData->balance.value_or("") : "";
    // This goes around `ShowTimed`: the amount is neither compared with the last receive time nor
    // does it change it.
    if (!chips.empty()) SetChipsBalance(chips, nullptr, nullptr);
    // Chips and coins are handled independently, so a message may carry either one alone.
    if (update->loyaltyData)
        if (auto coins = ServerAmount::Coins(update->loyaltyData->balance.value_or(""), "header coin balance"))
            SetLoyaltyBalance(*coins, nullptr);
    // A reward without a message has nothing to tell: no empty alert.
    if (!update->Message.empty()) AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(update->Message, {}));
}

void AbstractGameHeaderHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) {
    // This check comes before the switch, so a SpinStart or SpinStop without data never reaches
    // `LockUpdate`.
    if (!data || data->Size() == 0) {
        LogInfo(kChannel, "Empty broad cast data received");
        return;
    }
    const Args& items = *data;
    switch (key) {
    case BroadcastKeys::HourlyBonus: {
        auto collected = items.FirstAs<HourlyBonusCollected>();
        if (!collected) return;
        // The collected chips take off from the collector, when it said where that is.
        std::shared_ptr<ZentAnimationProperties> animation;
        if (collected->from) {
            animation = std::make_shared<ZentAnimationProperties>();
            animation->StartPosition = *collected->from;
        }
        // The figure rolls for each collected bonus, with or without a start position for the
        // flight.
        auto roll = std::make_shared<AnimateBalance>();
        roll->PlayAnimation = true;
        // The hold applies here too: while it is on, the amount is stored and neither flight nor
        // roll is played.
        SetChipsBalance(collected->balance, animation, roll);
        return;
    }
    case BroadcastKeys::SpinWallet:
        return OnSpinWallet(items);
    case BroadcastKeys::SaleOffer:
        for (const Value& item : items)
            if (auto offer = item.As<SaleOfferNotificationData>()) ToogleSaleOffer(offer);
        return;
    case BroadcastKeys::ChipBalance:
        return OnChipBalance(items);
    case BroadcastKeys::SpinStart:
        // The value itself is not read; any data at all switches the hold on.
        return LockUpdate(true);
    case BroadcastKeys::SpinStop:
        LockUpdate(false);
        LogInfo(kChannel, "chip balance update released");
        return;
    case BroadcastKeys::ShowCharms:
        // The new data replaces the earlier charms as a whole, nothing is merged.
        UserProperty::charmsData = items;
        return;
    case BroadcastKeys::LoyaltyBalance:
        // The coin balance arrives as text and is shown only if it can be read as an amount;
        // otherwise the last figure stays.
        if (auto update = items.FirstAs<BalanceUpdate>())
            if (auto coins = ServerAmount::Coins(update->balance, "header coin balance"))
                SetLoyaltyBalance(*coins, update->flight);
        return;
    case BroadcastKeys::CoinAnimation:
        // True means hidden, and with several values the last one decides.
        for (const Value& item : items)
            if (auto hidden = item.Get<bool>()) SetCoinIconView(*hidden);
        return;
    case BroadcastKeys::ChipAnimation:
        for (const Value& item : items)
            if (auto hidden = item.Get<bool>()) SetChipIconView(*hidden);
        return;
    case BroadcastKeys::AvatarUrl:
        for (const Value& item : items)
            if (auto address = item.Get<std::string>()) UserAvatar(*address);
        return;
    case BroadcastKeys::WalletUpdateWithChipsAndCoins:
        return OnWalletWithChipsAndCoins(items);
    default:
        return;
    }
}

// ---- sale offer and icons ------------------------------------------------------------------------------------

void AbstractGameHeaderHandler::OnFirstFrame() {
    // Picks up an offer already in the user state when the header starts, since its message may
    // have been sent before this header was there.
    if (UserProperty::saleOffer) {
        ToogleSaleOffer(UserProperty::saleOffer);
    } else {
        ShowBuyButton(true);
    }
}

void AbstractGameHeaderHandler::ToggleLabel(const std::string&) {
    if (_TweenSale) _TweenSale->PlayForward();
}

void AbstractGameHeaderHandler::ToogleSaleOffer(const std::shared_ptr<SaleOfferNotificationData>& offer) {
    if (!offer) return ShowBuyButton(true);
    if (_Banner) _Banner->SetActive(offer->Enabled);
    // An enabled offer without a text leaves the banner's present wording in place.
    if (_BannerLabel && offer->Enabled && !offer->Display.empty()) _BannerLabel->SetText(offer->Display);
    // The buy button is shown exactly when the offer is disabled, so it gives way to the banner.
    ShowBuyButton(!offer->Enabled);
}

void AbstractGameHeaderHandler::ShowBuyButton(bool isShow) {
    if (_BuyButton) _BuyButton->SetActive(isShow);
}

void AbstractGameHeaderHandler::SetChipIconView(bool status) {
    if (_chipIcon) _chipIcon->SetActive(!status);
}

void AbstractGameHeaderHandler::SetCoinIconView(bool status) {
    if (_coinIcon) _coinIcon->SetActive(!status);
}

// ---- buttons -------------------------------------------------------------------------------------------------

void AbstractGameHeaderHandler::OnClickBuyChips() { AppNeighbours::Call(AppNeighbours::Get().buyChips); }
void AbstractGameHeaderHandler::OnClickProfile() { ProfileManager::OnClickProfile(false, false, true); }
void AbstractGameHeaderHandler::OnClickProfileVIP() { ProfileManager::OnClickProfileVIP(false, false, true, true); }
void AbstractGameHeaderHandler::OnClickTrellisCard() { TrellisCardHandler::OnClickViewTrellisCard(); }
void AbstractGameHeaderHandler::OnClickBank() { AppNeighbours::Call(AppNeighbours::Get().breakTheBank); }

void AbstractGameHeaderHandler::OnClickSettings() {
    // The settings come with the real-time lobby data; before it has arrived there is nothing to show.
    if (RtsManager::LobbyData.empty()) return;
    // `LobbyData` serves only as the sign that the data has arrived; the settings screen is given
    // `SettingsData`.
    SlotGameSettings::Init(RtsManager::SettingsData);
}

void AbstractGameHeaderHandler::OnClickMenu() {
    // The menu needs the scene manager's pop-up canvas as its parent, so without a manager the tap
    // does nothing.
    if (auto manager = ZentSceneManager::LocalInstance())
        SlotPopupConfig::Open(&SlotPopupConfig::_HamburgerMainMenu, manager->PopupCanvas());
}

HV_COMPONENT(AbstractGameHeaderHandler);

} // namespace hv
