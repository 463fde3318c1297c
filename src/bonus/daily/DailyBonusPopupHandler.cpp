/*
 * Shows a daily-bonus reply on the streak's rows, the reward split and the total, then closes the
 * pop-up on collect or close. SetAsset stores the object to close and passes the reply to Fill,
 * which also keeps the chip balance. Both buttons start CloseLater, which broadcasts that kept
 * balance and destroys the pop-up. The answer to the collect request is only logged and changes
 * nothing on screen.
 */
#include "bonus/daily/DailyBonusPopupHandler.h"
#include "app/core/BroadcastManager.h"
#include "base/NumberFormat.h"
#include "bonus/BonusSounds.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/HourlyBonusCollected.h"
#include "bonus/daily/AbstractDailyBonus.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenPosition.h"
#include "media/sound/SoundManager.h"
#include "store/balance/BalanceInfo.h"
#include "ui/tweens/UILabelIncrementEffects.h"

namespace hv {

using Self = DailyBonusPopupHandler;

// Uses the same "member=#ref; member=#ref" form as the control groups of AbstractDailyBonus, so
// the VIP and non-VIP splits are each set as one field.
void FieldTraits<Self::RewardDistribution>::Parse(std::string_view text, Self::RewardDistribution& out,
                                                  FieldContext& ctx) {
    using G = Self::RewardDistribution;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        {"_bonusCoins", GroupFieldTraits<G>::Of(&G::_bonusCoins)},
        {"_multiplier", GroupFieldTraits<G>::Of(&G::_multiplier)},
        {"_vip", GroupFieldTraits<G>::Of(&G::_vip)}};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}

namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
/// A row's today (its first child) and other-day (its second) objects.
Ref<Object> RowPart(const Ref<Object>& row, size_t part) {
    // A missing row or child gives an empty reference, which SetShown skips, so a template may
    // leave rows incomplete.
    return row && row->ChildCount() > part ? row->Child(part) : nullptr;
}
} // namespace

void DailyBonusPopupHandler::Describe(Class<DailyBonusPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_posTween", &Self::_posTween);
    c.Field("daysList", &Self::daysList);
    c.Field("_rewardDistributionVip", &Self::_rewardDistributionVip);
    c.Field("_rewardDistributionNoVip", &Self::_rewardDistributionNoVip);
    c.Field("_totalCoins", &Self::_totalCoins);
    c.Field("_collect", &Self::_collect);
    c.Field("_close", &Self::_close);
    c.Field("_Vip", &Self::_Vip);
    c.Field("_NoVip", &Self::_NoVip);
    c.Field("_FirstFive", &Self::_FirstFive);
    c.Field("_LastFive", &Self::_LastFive);
    c.Field("_CoinSoundEffect", &Self::_CoinSoundEffect);
    c.Method("OnClickCollect", &Self::OnClickCollect);
    c.Method("OnClickClose", &Self::OnClickClose);
}

void DailyBonusPopupHandler::SetAsset(Value, const Args& dataList) {
    if (dataList.Size() < 2 || dataList[1].IsNull()) return;
    for (const Value& item : dataList) {
        // Finding a scene object anywhere in the list selects the second item, not the object
        // found. The opener therefore has to put the pop-up second, as DailyBonusHandler does with
        // {reply, pop-up}.
        if (item.Get<Ref<Object>>()) notificationPopup = dataList[1].Opt<Ref<Object>>().value_or(Ref<Object>());
        if (auto reply = item.As<DailyBonusInfo>()) Fill(*reply);
    }
}

void DailyBonusPopupHandler::Fill(const DailyBonusInfo& reply) {
    const int c = reply.ConseqDays;
    // The row index below is c - 1 in an unsigned type, so a count under 1 must not get this far.
    if (c >= 1) {
        // The two halves swap between day 5 and day 6: a count of 5 shows _FirstFive, a count of 6
        // shows _LastFive.
        SetShown(_FirstFive, c < 6);
        SetShown(_LastFive, c >= 6);
        // Streaks longer than the track stay on its last row: a count of 3 gives index 2, and a
        // count of 14 gives index 9.
        const size_t today = static_cast<size_t>(std::min(c, kRows)) - 1;
        if (today < daysList.size()) {
            SetShown(RowPart(daysList[today], 0), true);
            SetShown(RowPart(daysList[today], 1), false);
        }
        // Tomorrow is named while the streak is short of its last row.
        if (c < kRows && today + 1 < daysList.size()) {
            SetShown(RowPart(daysList[today + 1], 0), false);
            if (auto other = RowPart(daysList[today + 1], 1)) {
                other->SetActive(true);
                if (auto label = other->GetInChildren<Label>(true)) label->SetText("TOMORROW");
            }
        }
        const bool vip = reply.VipTier != 0;
        SetShown(_NoVip, !vip);
        SetShown(_Vip, vip);
        const RewardDistribution& split = vip ? _rewardDistributionVip : _rewardDistributionNoVip;
        // The multiplier uses the full count, not the capped row, so day 14 reads "x14" while row
        // 10 is marked.
        SetText(split._multiplier, "x" + std::to_string(c));
        // Any fraction is cut off, and a value that is missing or not a number shows as 0.
        SetText(split._vip, std::to_string(static_cast<int64_t>(ParseNumber(reply.VipTierValue).value_or(0))));
        SetText(split._bonusCoins, FormatGrouped(reply.ChipsBase));
    }
    // The total, balance and sound stand outside the streak check, so a reply without a streak
    // count still fills them.
    if (_totalCoins) _totalCoins->SetValue(reply.ChipsOffered);
    if (reply.ChipsInfo && reply.ChipsInfo->Balance) chipBalance = ParseNumber(*reply.ChipsInfo->Balance).value_or(0);
    PlayBonusSound(_CoinSoundEffect);
}

void DailyBonusPopupHandler::OnClickCollect() {
    // Closing does not wait for this answer. The header gets the balance kept from the reply that
    // filled the pop-up.
    CollectBonusRequest::CollectDailyBonus(HTTPResponseDelegate::Function([](const HTTPResponse&) {
        LogInfo("Bonus", "Collect Event Tracking Only");
    }))->SendReq();
    if (notificationPopup) Start(CloseLater(), "DailyPopupClose");
}

void DailyBonusPopupHandler::OnClickClose() {
    LogInfo("Bonus", "On click Close Daily Bonus Popup");
    if (notificationPopup) Start(CloseLater(), "DailyPopupClose");
}

// Runs for both buttons. The half-second wait comes first, and the pop-up is destroyed last, after
// the sound loop is stopped and the balance is broadcast.
Task DailyBonusPopupHandler::CloseLater() {
    co_await Seconds(kCloseWait);
    if (auto sound = SoundManager::instance()) sound->StopLoop();
    auto collected = std::make_shared<HourlyBonusCollected>();
    collected->balance = FormatFixed(chipBalance, 0); // a whole number of chips, as the server writes it
    BroadcastManager::BroadcastMessage(BroadcastKeys::HourlyBonus, Args{Value(collected)});
    if (notificationPopup) Destroy(notificationPopup);
}

HV_COMPONENT(DailyBonusPopupHandler);

} // namespace hv
