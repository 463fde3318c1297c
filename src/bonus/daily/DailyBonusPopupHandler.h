#pragma once
// The older daily-bonus pop-up: a row for each day of the streak (today marked, tomorrow named), the reward split
// for VIP members or not, and the total rolling up. Collect and close both remove it half a second later, telling
// the header the chip balance it was given.
//
// The streak's count and the VIP values it reads come from no reply of today's server, so a reply fills only the
// total and the balance; a count of 1 or more fills the rows too.
#include "app/core/AssetParser.h"
#include "engine/Task.h"
#include <vector>

namespace hv {

class Button;
class Label;
class TweenPosition;
class UILabelIncrementEffects;
struct DailyBonusInfo;

class DailyBonusPopupHandler final : public AssetParser {
public:
    static constexpr double kCloseWait = 0.5;
    static constexpr int kRows = 10;
    static void Describe(Class<DailyBonusPopupHandler>& c);

    struct RewardDistribution {
        Ref<Label> _bonusCoins, _multiplier, _vip;
    };

    Ref<TweenPosition> _posTween;
    std::vector<Ref<Object>> daysList; // each row: its today and other-day objects are its first two children
    RewardDistribution _rewardDistributionVip, _rewardDistributionNoVip;
    Ref<UILabelIncrementEffects> _totalCoins;
    Ref<Button> _collect, _close;
    Ref<Object> _Vip, _NoVip, _FirstFive, _LastFive;
    std::string _CoinSoundEffect;
    Ref<Object> notificationPopup;
    double chipBalance = 0;

    /// Nothing unless a second item is there: a scene object among the items makes that second item the pop-up to
    /// close; a reply fills it.
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickCollect();
    void OnClickClose();

private:
    void Fill(const DailyBonusInfo& reply);
    Task CloseLater();
};

template <> struct FieldTraits<DailyBonusPopupHandler::RewardDistribution> {
    static void Parse(std::string_view text, DailyBonusPopupHandler::RewardDistribution& out, FieldContext& ctx);
};

} // namespace hv
