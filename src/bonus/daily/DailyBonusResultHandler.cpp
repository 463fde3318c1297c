/*
 * Shows the result of the daily bonus as rewards, VIP tier, loyalty card and a track of day tiles,
 * and collects the bonus with one button. FillDailyBonus keeps the reply in dbInfObj and starts a
 * task for each section, which reads it from there. The track depends on the day range that the
 * login task stores. Collecting goes from the request to OnCollectAnswer, then to Announce, which
 * sends the new balances one after the other, and ends in DeInit, which removes the pop-up.
 */
#include "bonus/daily/DailyBonusResultHandler.h"
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/BonusAnnouncements.h"
#include "bonus/daily/DailyBonusDayPrefabHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "media/sound/SoundManager.h"
#include "messages/StatusDialog.h"
#include "slots/records/SlotGameSpinResponse.h"
#include <algorithm>

namespace hv {

namespace {
std::string Short(double amount) { return GorvikUtils::ConvertLargeNumberToMetrics(amount); }
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void DailyBonusResultHandler::Describe(Class<DailyBonusResultHandler>& c) {
    // Extending AbstractDailyBonus brings in its control groups and day tiles, so only this
    // variant's own fields are listed here.
    c.Extends<AbstractDailyBonus>();
    using Self = DailyBonusResultHandler;
    c.Field("tileHolders", &Self::tileHolders);
    c.Field("overlayTouchControlPanel", &Self::overlayTouchControlPanel);
    c.Field("collectButton", &Self::collectButton);
    c.Field("_chipIcon", &Self::_chipIcon);
    c.Field("_coinIcon", &Self::_coinIcon);
    c.Field("flightSeconds", &Self::flightSeconds);
    c.Field("learnMorePrefab", &Self::learnMorePrefab);
    c.Method("OnClickCollect", &Self::OnClickCollect);
    c.Method("ShowLearnMorePopup", &Self::ShowLearnMorePopup);
}

void DailyBonusResultHandler::FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool) {
    if (!dbInfo) return;
    // Stored before the tasks start, since they read the reply through this member after their
    // waits.
    dbInfObj = dbInfo;
    specialDay = dbInfo->SODays.value_or(std::vector<int>{});
    // Start this before FillTrack: both wait kFillWait, and the track then reads currentDay,
    // startDay and maxDay, which this task sets.
    Start(FillLogin(), "DailyResultLogin");
    Start(FillVipTier(), "DailyResultVip");
    Start(FillLoyaltyCard(), "DailyResultCard");
    Start(FillTrack(), "DailyResultTrack");
    const auto& spin = dbInfo->SlotGameSpinResponse;
    // No spin in the reply, or a win that is not a number, shows as a win of 0.
    const double won = spin ? ParseNumber(spin->totWinAmt).value_or(0) : 0;
    SetText(_DailySpinInfoControls.lblRewardCoins, Short(won));
    SetText(_DailySpinInfoControls.lblTotalChippsOffered, Short(dbInfo->ChipsOffered));
    SetText(_DailySpinInfoControls.lblTotalCoinsOffered, Short(dbInfo->CoinsOffered));
    if (dbInfo->Description) SetText(_DailySpinInfoControls.lblDescription, *dbInfo->Description);
}

Task DailyBonusResultHandler::FillLogin() {
    co_await Seconds(kFillWait);
    const auto& login = dbInfObj->LoginBonus;
    // Without a login bonus the labels and the day range keep the values they had.
    if (!login) co_return;
    FillLoginLabels(*login);
    currentDay = login->ConsecutiveDays;
    startDay = login->DefaultDays;
    maxDay = login->Max;
}

Task DailyBonusResultHandler::FillVipTier() {
    co_await Seconds(kFillWait);
    const auto& vip = dbInfObj->LoyaltyBonus;
    if (!vip) co_return;
    SetText(_LoyaltyBonusInfoControls.lblRewardCoins, Short(vip->CoinsOffered));
    if (_LoyaltyBonusInfoControls.loyaltyIcon && vip->ImgUrl && !vip->ImgUrl->empty())
        _LoyaltyBonusInfoControls.loyaltyIcon->SetAsset(Value(), Args{Value(*vip->ImgUrl)});
}

Task DailyBonusResultHandler::FillLoyaltyCard() {
    const auto& card = dbInfObj->TrellisBonus;
    if (card) {
        const auto& controls = _TrellisInfoControls;
        // A card counts as linked when it has a rank. That one test picks the panel, shows or
        // hides the card image and decides which label gets the coins.
        const bool linked = !card->HvRank.empty();
        SetShown(controls.trellis_panel, linked);
        SetShown(controls.non_trellis_panel, !linked);
        if (controls.trellisCardImg) controls.trellisCardImg->Owner()->SetActive(linked);
        const std::string coins = Short(ParseNumber(card->CoinsOffered).value_or(0));
        if (linked) {
            if (controls.trellisCardImg && !card->CardImage.empty())
                controls.trellisCardImg->SetAsset(Value(), Args{Value(card->CardImage)});
            SetText(controls.trellisCoins, coins);
        } else {
            SetText(controls.loyaltyCoins, coins);
        }
    }
    // The section is already filled by now. This wait is the function's only co_await, and a
    // function needs one such keyword to be a coroutine.
    co_await Seconds(0.1);
}

Task DailyBonusResultHandler::FillTrack() {
    co_await Seconds(kFillWait);
    if (dailyBonusDayHandler.empty() || tileHolders.empty()) co_return;
    // Day startDay goes into holder 0. With days 1 to 7 and five holders, days 1 to 5 take holders
    // 0 to 4, then day 6 would need holder 5, so a warning is logged and the loop ends. A maxDay
    // below startDay makes no tiles.
    for (int day = startDay; day <= maxDay; ++day) {
        // A track longer than the template's holders shows the days it has room for.
        const auto slot = static_cast<size_t>(day - startDay);
        if (slot >= tileHolders.size()) {
            LogWarning("Bonus", "the streak's day {} has no place on the track of {} days", day, tileHolders.size());
            break;
        }
        const PopupTemplate* tile = DayTemplate(DayTypeOf(day, currentDay, maxDay, specialDay));
        // A day without a template or holder is skipped but keeps its slot, so the tiles after it
        // still stand in their own places.
        if (!tile || tile->empty() || !tileHolders[slot]) continue;
        if (Ref<Object> made = Engine::Get().GetAssets().Instantiate(tile->name, tileHolders[slot]))
            FillTile(made, day);
    }
}

void DailyBonusResultHandler::FillLoginLabels(const LoginBonus& login) {
    const std::string today = std::to_string(login.ConsecutiveDays);
    SetText(_LoginBonusInfoControls.lblToday, today);
    SetText(_LoginBonusInfoControls.lblBonusDay, today);
    SetText(_LoginBonusInfoControls.lblRewardCoins, Short(login.CoinsOffered));
}

void DailyBonusResultHandler::FillTile(const Ref<Object>& tile, int day) {
    // Only the day's number is passed, so the tile shows it as its day text. A template without
    // this handler stays as it was made.
    if (auto handler = tile->Get<DailyBonusDayPrefabHandler>())
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(day)});
}

void DailyBonusResultHandler::ShowLearnMorePopup() {
    if (learnMorePrefab.empty()) return;
    // The pop-up goes under the scene manager's object when there is one, else under this one.
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    Ref<Object> popup =
        Engine::Get().GetAssets().Instantiate(learnMorePrefab.name, manager ? manager->Owner() : Owner());
    if (auto handler = popup ? popup->Get<AssetParser>() : nullptr) handler->SetAsset(Value(std::string()), Args{});
}

void DailyBonusResultHandler::OnClickCollect() { CollectDailyBonus(); }

void DailyBonusResultHandler::CollectDailyBonus() {
    // One collect at a time: a second tap while the first is out would only ask again for the same day.
    if (collectButton) collectButton->SetInteractable(false);
    // Stays up until OnCollectAnswer hides it, which it does first, for success and failure alike.
    StatusDialog::Show();
    CollectBonusRequest::CollectDailyBonusChips(
        Callback<const HTTPResponse&>::Bind(this, &DailyBonusResultHandler::OnCollectAnswer))
        ->SendReq();
}

void DailyBonusResultHandler::OnCollectAnswer(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus == ResponseStatus::Success && !response.responseData.empty()) {
        Json body = Json::Parse(response.responseData);
        // The balances are kept as text, since FlyBalance takes them that way and Announce skips
        // an empty one.
        chipBalance = body["chips"]["balance"].Text();
        loyaltyBalance = body["coins"]["balance"].Text();
        isChipBalanceReceived = true;
        Start(Announce(), "DailyResultAnnounce");
        // The collect button stays off on this path, because Announce ends by removing the pop-up.
        return;
    }
    // The pop-up stays and its collect works again, so that the player can try once more.
    if (collectButton) collectButton->SetInteractable(true);
    // A successful answer with an empty body also gets here: the button works again, but no alert
    // is shown.
    if (response.responseStatus != ResponseStatus::Success) ShowRequestFailure(response);
}

// The flights run one after the other, chips first. With flightSeconds at 1.5, two balances keep
// the pop-up up for 3 seconds; an empty balance skips both its broadcast and its wait.
Task DailyBonusResultHandler::Announce() {
    if (!chipBalance.empty()) {
        FlyBalance(BroadcastKeys::ChipBalance, _chipIcon, chipBalance);
        co_await Seconds(flightSeconds);
    }
    if (!loyaltyBalance.empty()) {
        FlyBalance(BroadcastKeys::LoyaltyBalance, _coinIcon, loyaltyBalance);
        co_await Seconds(flightSeconds);
    }
    if (auto sound = SoundManager::instance()) sound->StopLoop();
    // This destroys the object the task belongs to, so it has to stay the last step.
    DeInit();
}

void DailyBonusResultHandler::DeInit() {
    // LobbyReady is held back when the card link was confirmed; the pop-up is removed in either
    // case.
    if (!TrellisCardLinkPopup::isTrelliscardConfirmLinked())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    SetShown(overlayTouchControlPanel, false);
    Destroy(Owner());
}

HV_COMPONENT(DailyBonusResultHandler);

} // namespace hv
