#pragma once
// The plain edition's daily-bonus wheel game: today's parts (the login streak, the VIP tier, the loyalty card) fill
// in after two seconds, the server's wheel result goes to the wheel, and when the wheel has stopped the amount won
// rolls up and the you-won pop-up opens, which collects and closes both. It computes nothing itself.
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "bonus/daily/AbstractDailyBonus.h"
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "engine/Task.h"

namespace hv {

class Label;
class LazyLoader;
class UILabelIncrementEffects;
struct DailyBonusInfo;

class DailyBonusWithWheelGameHandler final : public AssetParser, public ICasinoWheelStateListener {
public:
    static constexpr double kPartsWait = 2;
    static constexpr double kWonWait = 1;
    static constexpr double kYouWonWait = 2.5;
    static void Describe(Class<DailyBonusWithWheelGameHandler>& c);

    struct SpinControls {
        Ref<UILabelIncrementEffects> lblRewardCoins;
        Ref<Label> lblMaxRewardCoins;
    } _DailySpinInfoControls;
    struct Sounds {
        std::string menuDropClip, wheelDownClip, wheelImpactClip, spinButtonDown, clickPositive;
    } _soundComponents;
    struct LoginControls {
        Ref<Label> lblToday;
        Ref<UILabelIncrementEffects> lblRewardCoins;
        Ref<Label> lblRewardDesc, lblMaxDayDesc;
    } _LoginBonusInfoControls;
    Ref<AbstractCasinoWheel> mWheelCasino;
    struct LoyaltyControls {
        Ref<UILabelIncrementEffects> lblRewardCoins;
        Ref<Label> lblVipRewardDesc;
    } _LoyaltyBonusInfoControls;
    PopupTemplate youWonPrefab;
    struct TrellisControls {
        Ref<Label> trellisCoins;
        Ref<LazyLoader> trellisCardImg;
        Ref<Label> loyaltyCoins;
        Ref<LazyLoader> staticCardImg;
    } _TrellisInfoControls;
    std::shared_ptr<DailyBonusInfo> dbInfObj;

    /// Takes each DailyBonusInfo of the data (the last wins); other items are ignored.
    void SetAsset(Value target, const Args& dataList) override;
    void CasinoWheelState(CasinoWheelStatus state) override;
    void OnClickCollect();
    /// Closes without a spin: the bonus waits for the next sign-in.
    void OnClickClose();
    void SoundWheel();
    void ButtonUpClip();
    void ButtonDownClip();
    void ButtonClickPositive();
    void DeInit() override;
    void OnCreated() override;

private:
    Task FillLogin(std::shared_ptr<DailyBonusInfo> reply);
    Task FillVipTier(std::shared_ptr<DailyBonusInfo> reply);
    Task FillLoyaltyCard(std::shared_ptr<DailyBonusInfo> reply);
    Task ShowWon();
    Task OpenYouWon();
    Task CloseLater();
};

template <> struct FieldTraits<DailyBonusWithWheelGameHandler::SpinControls> {
    static void Parse(std::string_view text, DailyBonusWithWheelGameHandler::SpinControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<DailyBonusWithWheelGameHandler::Sounds> {
    static void Parse(std::string_view text, DailyBonusWithWheelGameHandler::Sounds& out, FieldContext& ctx);
};
template <> struct FieldTraits<DailyBonusWithWheelGameHandler::LoginControls> {
    static void Parse(std::string_view text, DailyBonusWithWheelGameHandler::LoginControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<DailyBonusWithWheelGameHandler::LoyaltyControls> {
    static void Parse(std::string_view text, DailyBonusWithWheelGameHandler::LoyaltyControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<DailyBonusWithWheelGameHandler::TrellisControls> {
    static void Parse(std::string_view text, DailyBonusWithWheelGameHandler::TrellisControls& out, FieldContext& ctx);
};

} // namespace hv
