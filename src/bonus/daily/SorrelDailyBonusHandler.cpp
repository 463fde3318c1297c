/*
 * Shows what the daily bonus pays and collects it, by a press or by itself after an auto spin.
 * FillDailyBonus starts a short-delayed fill for the parts the reply has. Collecting locks the
 * buttons and sends the request; OnCollectAnswer either keeps the new balances and starts Flights,
 * or unlocks the buttons for another try. Flights sends the balances to the header and closes
 * through ClosePopUp and DeInit, which also decides who gets the lobby next.
 */
#include "bonus/daily/SorrelDailyBonusHandler.h"
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/BonusAnnouncements.h"
#include "bonus/daily/DailyBonusDayPrefabHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "media/sound/SoundManager.h"
#include "messages/StatusDialog.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "ui/controls/safearea/SafeAreaEngine.h"
#include "ui/tweens/UILabelIncrementEffects.h"

namespace hv {

namespace {
constexpr double kFillWait = 0.01;
constexpr double kSmallFillWait = 0.0001;
constexpr double kFlightStart = 0.001;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Enable(const Ref<Animator>& animator) {
    if (animator) animator->SetEnabled(true);
}
/// Rolls the label to the amount when it carries a roll-up; false when it has none.
bool Roll(const Ref<Label>& label, double amount) {
    // The roll-up is looked up on the label's own object; a null label counts as having none.
    auto roll = label ? label->Owner()->Get<UILabelIncrementEffects>() : nullptr;
    if (!roll) return false;
    roll->SetValue(amount);
    return true;
}
// Cuts the fraction off and adds no separators: 1500.9 gives "1500". The value must fit in an
// int64_t.
std::string Plain(double value) { return std::to_string(static_cast<int64_t>(value)); }
} // namespace

void SorrelDailyBonusHandler::Describe(Class<SorrelDailyBonusHandler>& c) {
    using Self = SorrelDailyBonusHandler;
    c.Extends<AbstractDailyBonus>();
    c.Field("collectButton", &Self::collectButton);
    c.Field("closeButton", &Self::closeButton);
    c.Field("collectButtonSheenAniGo", &Self::collectButtonSheenAniGo);
    c.Field("days_Container", &Self::days_Container);
    c.Field("isUseKfor_Thousand", &Self::isUseKfor_Thousand);
    c.Field("_chipIcon", &Self::_chipIcon);
    c.Field("_chipIconLoyalty", &Self::_chipIconLoyalty);
    c.Field("_coinIcon", &Self::_coinIcon);
    c.Field("_CollectAnimator", &Self::_CollectAnimator);
    c.Field("CollectSheenAnimator", &Self::CollectSheenAnimator);
    c.Field("animationInterval", &Self::animationInterval);
    c.Field("playFlyAnimationParallel", &Self::playFlyAnimationParallel);
    c.Field("chipStackAnimator", &Self::chipStackAnimator);
    c.Field("imageBorder", &Self::imageBorder);
    c.Field("sprtBg", &Self::sprtBg);
    c.Field("defaultScreenWidth", &Self::defaultScreenWidth);
    c.Field("defaultScreenHeight", &Self::defaultScreenHeight);
    c.Field("componentWidth", &Self::componentWidth);
    c.Field("componentHeight", &Self::componentHeight);
    c.Method("OnClickCollect", &Self::OnClickCollect);
    c.Method("OnClickFbConnect", &Self::OnClickFbConnect);
    c.Method("ClosePopUp", &Self::ClosePopUp);
    c.Method("PopupTurnedOff", &Self::PopupTurnedOff);
}

void SorrelDailyBonusHandler::OnFirstFrame() {
    // The backdrop stays whole until the flights; the template's window is kept for them.
    if (!imageBorder || !sprtBg) return;
    // Saved before the border is zeroed, because SetOnboardBackground works from this size; in the
    // other order it would find zeros.
    defaultImageBorderSize = imageBorder->BorderSize();
    imageBorder->SetBorderSize({0, 0, 0, 0});
}

// Opens the backdrop's window for the flights, shrinking the template's border sizes when the
// sprite is larger than the default screen.
void SorrelDailyBonusHandler::SetOnboardBackground() {
    float a = 0, b = 0;
    if (sprtBg) {
        const Vec2 size = sprtBg->Size();
        // Sizes up to the default give a factor of 1, larger ones the ratio: a default width of
        // 1024 and a sprite 2048 wide give a = 0.5. Without the sprite both factors stay 0.
        a = size.x <= static_cast<float>(defaultScreenWidth) ? 1.f : static_cast<float>(defaultScreenWidth) / size.x;
        b = size.y <= static_cast<float>(defaultScreenHeight) ? 1.f : static_cast<float>(defaultScreenHeight) / size.y;
    }
    if (!imageBorder) return;
    const float inset = SafeAreaEngine::FindSafeArea().x;
    const auto height = static_cast<float>(defaultScreenHeight);
    // The second value scales the distance from the far edge, not the border itself: with height
    // 768, a border of 100 and b = 0.5 it is 768 - 0.5 * 668 = 434. With b = 1 it is the
    // template's own 100.
    imageBorder->SetBorderSize({a * (inset + defaultImageBorderSize.x),
                                height - b * (height - defaultImageBorderSize.y),
                                b * static_cast<float>(componentHeight), a * static_cast<float>(componentWidth)});
}

// The template's flag picks between the short form and the full number with separators.
std::string SorrelDailyBonusHandler::Amount(double value) const {
    return isUseKfor_Thousand ? GorvikUtils::ConvertLargeNumberToMetrics(value)
                              : GorvikUtils::ConvertWesternFormat(value);
}

// Sets both flags on both buttons so that they stay in step; the loop holds pointers to the
// members, and a missing button is skipped.
void SorrelDailyBonusHandler::SetButtonsUsable(bool usable) {
    for (const Ref<Button>* button : {&collectButton, &closeButton})
        if (*button) {
            (*button)->SetEnabled(usable);
            (*button)->SetInteractable(usable);
        }
}

void SorrelDailyBonusHandler::FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool autoSpin) {
    isAutoSpin = autoSpin;
    // Locked before anything else, so that the player can't press collect while AutoCollect is
    // still waiting to do it.
    if (isAutoSpin && collectButton) {
        collectButton->SetInteractable(false);
        collectButton->SetEnabled(false);
    }
    if (!dbInfo) return;
    // The login part is required. Closing through DeInit still hands the lobby on, so that a reply
    // without it doesn't leave the player stuck here.
    if (!dbInfo->LoginBonus) {
        GorvikUtils::Log("Invalid Daily Bonus Response received from server");
        DeInit();
        return;
    }
    // The optional parts are tested here because their coroutines dereference them without a
    // check; a new caller must test them too.
    if (dbInfo->LoginBonus->LoginDaysList) Start(FillDays(dbInfo), "SorrelDays");
    Start(FillLogin(dbInfo), "SorrelLogin");
    if (dbInfo->SlotGameSpinResponse) Start(FillWheelWin(dbInfo), "SorrelWheel");
    if (dbInfo->LoyaltyBonus) Start(FillVipTier(dbInfo), "SorrelVip");
    if (dbInfo->FbBonus) Start(FillSocial(dbInfo), "SorrelSocial");
    Start(FillCasesAndPoints(dbInfo), "SorrelCases");
    const auto& spin = _DailySpinInfoControls;
    SetText(spin.lblTotalChippsOffered, Amount(dbInfo->ChipsOffered));
    SetText(spin.lblTotalCoinsOffered, GorvikUtils::ConvertWesternFormat(dbInfo->CoinsOffered));
    // A label with a roll-up counts to the amount; any other gets the finished text.
    if (!Roll(spin.lblLyltCoinsForLoginDays, dbInfo->CoinsOffered))
        SetText(spin.lblLyltCoinsForLoginDays, GorvikUtils::ConvertWesternFormat(dbInfo->CoinsOffered));
    if (dbInfo->Description) SetText(spin.lblDescription, *dbInfo->Description);
    // Reached only with a reply that has its login part, so an auto spin without one sends no
    // collect request.
    if (isAutoSpin) Start(AutoCollect(), "SorrelAutoCollect");
}

// Relies on the days being in order, first to last. With day 3 of 5 as today, day 4 special and
// day 5 the last, the kinds are Completed, Completed, Current, Special, Maxday. If no day is
// marked as today, all come out as Completed.
std::vector<DailyBonusDayType> SorrelDailyBonusHandler::DayTypes(const std::vector<std::shared_ptr<LoginDays>>& days) {
    std::vector<DailyBonusDayType> types;
    bool todayPlaced = false;
    for (const auto& day : days) {
        // Today wins over the other marks: on the last day of the streak the tile is Current, not
        // Maxday.
        if (day->isCurrentDay) {
            todayPlaced = true;
            types.push_back(DailyBonusDayType::Current);
        } else if (!todayPlaced) {
            // A past day is Completed even if it was special.
            types.push_back(DailyBonusDayType::Completed);
        } else {
            // The last day is tested first, so one that is also special shows as Maxday.
            types.push_back(day->isMaxDay       ? DailyBonusDayType::Maxday
                            : day->isSpecialDay ? DailyBonusDayType::Special
                                                : DailyBonusDayType::Future);
        }
    }
    return types;
}

// Holds its own shared_ptr to the reply, as the other fills do, so that the data is still there
// after the wait.
Task SorrelDailyBonusHandler::FillDays(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kFillWait);
    if (dailyBonusDayHandler.empty() || !days_Container) co_return;
    const auto& days = *reply->LoginBonus->LoginDaysList;
    // Runs parallel to days: types[i] is the kind of days[i].
    const auto types = DayTypes(days);
    for (size_t i = 0; i < days.size(); ++i) {
        const PopupTemplate* tile = DayTemplate(types[i]);
        // A kind without a template gets no tile, and the later days move on without a gap.
        if (!tile || tile->empty()) continue;
        Ref<Object> made = Engine::Get().GetAssets().Instantiate(tile->name, days_Container);
        if (auto handler = made ? made->Get<DailyBonusDayPrefabHandler>() : nullptr)
            handler->SetAsset(Value(Ref<Component>(this)), Args{Value(days[i])});
    }
}

Task SorrelDailyBonusHandler::FillLogin(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kFillWait);
    const auto& login = *reply->LoginBonus;
    const auto& group = _LoginBonusInfoControls;
    SetText(group.lblRewardCoins, GorvikUtils::ConvertWesternFormat(login.Coins));
    // Without a multiplier the label keeps its template text.
    if (login.LoginMultiplier) SetText(group.lblMultiplier, *login.LoginMultiplier);
    SetText(group.lblToday, std::to_string(login.ConsecutiveDays));
}

Task SorrelDailyBonusHandler::FillWheelWin(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kFillWait);
    const Ref<Label>& label = _DailySpinInfoControls.lblRewardCoins;
    if (!label) co_return;
    // A copy, since the commas are stripped from it below while the reply keeps its text.
    std::string won = reply->SlotGameSpinResponse->totWinAmt;
    auto roll = label->Owner()->Get<UILabelIncrementEffects>();
    if (roll) {
        // The roll-up gets the text with its commas still in.
        roll->SetValue(won, nullptr);
        co_return;
    }
    // The short form is made from bare digits: "1,250,000" becomes "1250000". Without the short
    // form the server's text is shown unchanged.
    std::erase(won, ',');
    label->SetText(isUseKfor_Thousand ? GorvikUtils::ConvertLargeNumberToMetrics(std::string_view(won))
                                      : reply->SlotGameSpinResponse->totWinAmt);
}

Task SorrelDailyBonusHandler::FillVipTier(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kFillWait);
    const auto& vip = *reply->LoyaltyBonus;
    const auto& group = _LoyaltyBonusInfoControls;
    // A negative amount is what brings up the join label; zero or more hides it.
    if (group.lblJoinVip) group.lblJoinVip->Owner()->SetActive(vip.CoinsOffered < 0);
    if (!Roll(group.lblRewardCoins, vip.CoinsOffered)) SetText(group.lblRewardCoins, Amount(vip.CoinsOffered));
    if (group.loyaltyIcon && vip.ImgUrl && !vip.ImgUrl->empty())
        group.loyaltyIcon->SetAsset(Value(), Args{Value(*vip.ImgUrl)});
}

Task SorrelDailyBonusHandler::FillSocial(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kFillWait);
    const auto& social = *reply->FbBonus;
    const auto& group = _facebookInfoControls;
    // The join label governs the whole part: without it the amount is not filled either.
    if (!group.joinFBLabel) co_return;
    group.joinFBLabel->Owner()->SetActive(social.Fbconnect);
    // The amount is written only when the join label is hidden and the amount is not negative.
    if (!social.Fbconnect && social.CoinsOffered >= 0)
        SetText(group.lblRewardCoins, GorvikUtils::ConvertWesternFormat(social.CoinsOffered));
}

Task SorrelDailyBonusHandler::FillCasesAndPoints(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kSmallFillWait);
    if (reply->Cases) SetText(_LoginBonusInfoControls.lblCaseCount, Plain(reply->Cases->CoinsOffered));
    // The same number goes to both point labels.
    if (reply->VipPoints) {
        SetText(_LoyaltyBonusInfoControls.lblbonusVipPoints, Plain(reply->VipPoints->CoinsOffered));
        SetText(_LoyaltyBonusInfoControls.lblwonVipPoints, Plain(reply->VipPoints->CoinsOffered));
    }
}

// Calls the click handler directly, so the collect goes through although the button is locked.
Task SorrelDailyBonusHandler::AutoCollect() {
    co_await Seconds(kAutoCollectWait);
    OnClickCollect();
    SetButtonsUsable(false);
    Enable(_CollectAnimator);
}

void SorrelDailyBonusHandler::OnClickCollect() {
    // Locked before the request goes out, so that a second press can't send another.
    SetButtonsUsable(false);
    SetShown(collectButtonSheenAniGo, false);
    if (CollectSheenAnimator) CollectSheenAnimator->Owner()->SetActive(false);
    Enable(_CollectAnimator);
    LogInfo("Bonus", "On Click collect ***********");
    // Stays up until OnCollectAnswer hides it, whatever the answer.
    StatusDialog::Show();
    CollectBonusRequest::CollectDailyBonusChips(
        Callback<const HTTPResponse&>::Bind(this, &SorrelDailyBonusHandler::OnCollectAnswer))
        ->SendReq();
}

void SorrelDailyBonusHandler::OnCollectAnswer(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus == ResponseStatus::Success && !response.responseData.empty()) {
        Json body = Json::Parse(response.responseData);
        // The balances stay text, and Flights skips an empty one.
        chipBalance = body["chips"]["balance"].Text();
        loyaltyBalance = body["coins"]["balance"].Text();
        Start(Flights(), "SorrelFlights");
        return;
    }
    if (response.responseStatus == ResponseStatus::Success) return;
    ShowRequestFailure(response);
    // After a failure the player can collect again or close; this also holds after an auto spin,
    // where the collect button was locked from the start.
    SetButtonsUsable(true);
}

Task SorrelDailyBonusHandler::Flights() {
    co_await Seconds(kFlightStart);
    // Done before the first flight, so that the window is open when the chips leave.
    SetOnboardBackground();
    Enable(chipStackAnimator);
    if (!chipBalance.empty()) {
        // An auto spin, or a template without the icon, updates the balance with no icon to fly
        // from.
        if (!_chipIcon || isAutoSpin) {
            FlyBalance(BroadcastKeys::ChipBalance, Ref<Object>(), chipBalance);
        } else {
            FlyBalance(BroadcastKeys::ChipBalance, _chipIcon, chipBalance);
            // Both flights carry the same balance, not a share each.
            if (_chipIconLoyalty) FlyBalance(BroadcastKeys::ChipBalance, _chipIconLoyalty, chipBalance);
            // The coins wait for the chips unless the flights are to run together: with an
            // interval of 2 they start 2 seconds later, otherwise at once.
            if (!playFlyAnimationParallel) co_await Seconds(animationInterval);
        }
    }
    if (!loyaltyBalance.empty()) {
        const bool flies = _coinIcon && !isAutoSpin;
        FlyBalance(BroadcastKeys::LoyaltyBalance, flies ? _coinIcon : Ref<Object>(), loyaltyBalance);
        // Keeps the pop-up open while the coins fly; with nothing flying there is nothing to wait
        // for.
        if (flies) co_await Seconds(animationInterval);
    }
    if (isAutoSpin) co_await Seconds(kAutoCloseWait);
    if (imageBorder) imageBorder->ResetBorder();
    ClosePopUp();
}

// Flights ends here after a collect; reached by its registered name instead, it closes the pop-up
// without sending a request.
void SorrelDailyBonusHandler::ClosePopUp() {
    if (auto sound = SoundManager::instance()) sound->StopLoop();
    LogInfo("Bonus", "In Close Pop up ***********");
    DeInit();
}

void SorrelDailyBonusHandler::DeInit() {
    LogInfo("Bonus", "In DeInit ***********");
    // A play-for-fun notice takes the lobby over when something will show it (its pop-up then says the lobby is
    // ready); with no one to show it, waiting for it would leave the lobby empty for good.
    const bool noticeShown =
        UserProperty::PlayForFunInfo && BroadcastManager::ListenerCount(BroadcastKeys::DailyBonusComplete) > 0;
    // The exchange empties PlayForFunInfo as the notice is sent, so that the same notice isn't
    // sent again by a later close. Sending it takes the place of LobbyReady, so the two never go
    // out together.
    if (noticeShown)
        BroadcastManager::BroadcastMessage(BroadcastKeys::DailyBonusComplete,
                                           Args{Value(std::exchange(UserProperty::PlayForFunInfo, nullptr))});
    else if (!TrellisCardLinkPopup::isTrelliscardConfirmLinked())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    Destroy(Owner());
    LogInfo("Bonus", "game object destroyed ***********");
}

// Opens the connect pop-up under the scene manager's object, or beside this pop-up when there is
// no manager; this pop-up stays open.
void SorrelDailyBonusHandler::OnClickFbConnect() {
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    SlotPopupConfig::Open(&SlotPopupConfig::_FBConnectPopup, manager ? manager->Owner() : Owner()->Parent());
}

HV_COMPONENT(SorrelDailyBonusHandler);

} // namespace hv
