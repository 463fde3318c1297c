/*
 * Runs the hourly bonus button with widgets and tweens: it shows the running, ready or collect
 * look, counts down by the second and sends the collect request. Held records and successful
 * answers both end in ProcessHourlyBonus, which turns the status text into ShowRunning, ShowReady
 * or the delayed ToggleCollectButton. When the countdown ends, OnExpired feeds in a bare COLLECT
 * record without asking the server. End times are stored on the record in the shared holder, so a
 * countdown outlives its widget. Set hbnsInfo before processing a running record, because
 * ShowRunning reads the end time from there and not from the argument.
 */
#include "bonus/HourlyBonusCollector.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "base/NumberFormat.h"
#include "bonus/BonusInfo.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/HourlyBonusCollected.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/TweenScale.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "store/balance/BalanceInfo.h"
#include <cmath>

namespace hv {

namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Minutes are not folded into hours: 3700 seconds gives 61:40.
std::string CountdownText(int seconds) { return FormatDigits(seconds / 60, 2) + ":" + FormatDigits(seconds % 60, 2); }
template <class T> void Forward(const Ref<T>& tween) {
    if (tween) tween->PlayForward();
}
template <class T> void Reverse(const Ref<T>& tween) {
    if (tween) tween->PlayReverse();
}
// Rewinds first, so the tween runs its full length even when an earlier play left it at its end;
// Forward alone does not rewind.
template <class T> void FromTheStart(const Ref<T>& tween) {
    if (!tween) return;
    tween->SetFactor(0);
    tween->PlayForward();
}
} // namespace

// Cuts at the first space: "READY some picture" gives the status READY and the sprite text "some
// picture". The outer trim comes first, or a leading space would be taken for the separator.
void FieldTraits<HourlyBonusSpriteSet>::Parse(std::string_view text, HourlyBonusSpriteSet& out, FieldContext& ctx) {
    text = fields::Trim(text);
    const auto space = text.find(' ');
    if (space == std::string_view::npos) ctx.Fail("a sprite set is 'STATUS picture'");
    FieldTraits<HourlyBonusStatus>::Parse(text.substr(0, space), out.status, ctx);
    FieldTraits<SpriteName>::Parse(fields::Trim(text.substr(space + 1)), out.sprite, ctx);
}

void HourlyBonusCollector::Describe(Class<HourlyBonusCollector>& c) {
    c.Extends<AssetParser>();
    c.Field("_collect", &HourlyBonusCollector::_collect);
    c.Field("_collectState", &HourlyBonusCollector::_collectState);
    c.Field("_runningState", &HourlyBonusCollector::_runningState);
    c.Field("_counterHandler", &HourlyBonusCollector::_counterHandler);
    c.Field("_LoadingAnimation", &HourlyBonusCollector::_LoadingAnimation);
    c.Field("_EnableOnClickCollect", &HourlyBonusCollector::_EnableOnClickCollect);
    c.Field("_tweenPositionHourlyBonus", &HourlyBonusCollector::_tweenPositionHourlyBonus);
    c.Field("hourlyBonusTimer", &HourlyBonusCollector::hourlyBonusTimer);
    c.Field("hourlyBonusSprite", &HourlyBonusCollector::hourlyBonusSprite);
    c.Field("percentSpriteSet", &HourlyBonusCollector::percentSpriteSet);
    c.Field("_TimerBaseGO", &HourlyBonusCollector::_TimerBaseGO);
    c.Field("_CollectButton", &HourlyBonusCollector::_CollectButton);
    c.Field("_InProgressAnimation", &HourlyBonusCollector::_InProgressAnimation);
    c.Field("_CollectIdle", &HourlyBonusCollector::_CollectIdle);
    c.Field("_OnClickCollectAnim", &HourlyBonusCollector::_OnClickCollectAnim);
    c.Field("timerTween", &HourlyBonusCollector::timerTween);
    c.Field("collectTween", &HourlyBonusCollector::collectTween);
    c.Field("collectScaleTween", &HourlyBonusCollector::collectScaleTween);
    c.Field("collectAlphaTween", &HourlyBonusCollector::collectAlphaTween);
    c.Field("isDelayForProgressAnim", &HourlyBonusCollector::isDelayForProgressAnim);
    c.Field("isVipLobby", &HourlyBonusCollector::isVipLobby);
    c.Field("_collectText", &HourlyBonusCollector::_collectText);
    c.Method("OnClickCollect", &HourlyBonusCollector::OnClickCollect);
    c.Method("ShowTimerBase", &HourlyBonusCollector::ShowTimerBase);
}

double HourlyBonusCollector::Now() { return Engine::Get().GetClock().UnscaledTime(); }

void HourlyBonusCollector::OnCreated() {
    for (auto& button : _collect) {
        if (!button) continue;
        button->onClick.Add(Callback<>::Bind(this, &HourlyBonusCollector::OnClickCollect));
        auto label = button->Owner()->GetInChildren<Label>(true);
        // Without a _collectText the label keeps the key it already has.
        if (label && !_collectText.empty()) label->SetKey(_collectText);
    }
    bonusInfo = BonusRewardManager::Instance().HourlyBonusInfo;
    if (!bonusInfo) {
        // No block from the lobby data yet: ask for it; the template's look stays until it comes.
        CollectBonusRequest::GetHourlyBonusData(
            Callback<const HTTPResponse&>::Bind(this, &HourlyBonusCollector::OnDataAnswer))
            ->SendReq();
        return;
    }
    ShowHeld();
}

void HourlyBonusCollector::OnDataAnswer(const HTTPResponse& response) {
    // A failed answer leaves the look as it is and raises no alert, unlike the answer to a click.
    if (response.responseStatus != ResponseStatus::Success) return;
    BonusRewardManager::Instance().ApplyLobbyData(Json::Parse(response.responseData));
    bonusInfo = BonusRewardManager::Instance().HourlyBonusInfo;
    if (bonusInfo) ShowHeld();
}

// Needs bonusInfo to be set; both callers check it. A holder without a record for this lobby
// changes nothing on screen.
void HourlyBonusCollector::ShowHeld() {
    hbnsInfo = bonusInfo->GetHourlyBonusInfo(isVipLobby);
    if (!hbnsInfo) return;
    // The end time is fixed once, on the shared record. 90000 ms first read at clock 200 gives
    // 290; a widget created at clock 250 finds 290 and shows 40 seconds, where adding the duration
    // again would give 340.
    if (hbnsInfo->CollectRemainDuration > 0 && hbnsInfo->HourlyBonusEndTime <= 0)
        hbnsInfo->HourlyBonusEndTime = Now() + hbnsInfo->CollectRemainDuration / 1000;
    ProcessHourlyBonus(hbnsInfo);
}

// Shared with HourlyBonusAnimator. The match is exact and case-sensitive; a null record or another
// text returns the current status, so no record can set the status back to NONE.
HourlyBonusStatus StatusOf(const HourlyBonusInfo* record, HourlyBonusStatus current) {
    if (!record) return current;
    if (record->Status == "READY") return HourlyBonusStatus::READY;
    if (record->Status == "RUNNING") return HourlyBonusStatus::RUNNING;
    if (record->Status == "COLLECT") return HourlyBonusStatus::COLLECT;
    return current;
}

void HourlyBonusCollector::ProcessHourlyBonus(const std::shared_ptr<HourlyBonusInfo>& record) {
    status = StatusOf(record.get(), status);
    switch (status) {
    case HourlyBonusStatus::COLLECT:
        Start(ToggleCollectButton(), "HourlyToggle");
        return;
    case HourlyBonusStatus::RUNNING:
        ShowRunning();
        return;
    case HourlyBonusStatus::READY:
        ShowReady();
        return;
    case HourlyBonusStatus::NONE:
        return;
    }
}

void HourlyBonusCollector::SetCollectEnabled(bool on) {
    for (auto& button : _collect)
        if (button) button->SetInteractable(on);
}

void HourlyBonusCollector::ShowTimerBase(bool flag) {
    SetShown(_TimerBaseGO, flag);
    SetShown(_CollectButton, !flag);
}

// Works one way: false does nothing, and it never switches an animation on. Callers turn on the
// one they want afterwards.
void HourlyBonusCollector::DisableAnimation(bool off) {
    if (!off) return;
    SetShown(_CollectIdle, false);
    SetShown(_InProgressAnimation, false);
    SetShown(_OnClickCollectAnim, false);
}

// The position in hourlyBonusTimer fixes the role: entry 0 is hidden either way, entry 1 shows
// while counting, entry 2 when the bonus can be collected. A shorter list is fine, and entries
// past the third are left alone.
void HourlyBonusCollector::ShowTimers(bool counting, bool collectable) {
    const bool shown[] = {false, counting, collectable};
    for (size_t i = 0; i < hourlyBonusTimer.size() && i < std::size(shown); ++i)
        SetShown(hourlyBonusTimer[i], shown[i]);
}

bool HourlyBonusCollector::HasPicture(HourlyBonusStatus wanted) const {
    for (const auto& set : percentSpriteSet)
        if (set.status == wanted) return !set.sprite.Empty();
    return false;
}

void HourlyBonusCollector::SetIcon(HourlyBonusStatus wanted) {
    if (!hourlyBonusSprite) return;
    for (const auto& set : percentSpriteSet) {
        if (set.status != wanted) continue;
        if (!set.sprite.Empty()) hourlyBonusSprite->SetSprite(set.sprite.name);
        return;
    }
}

void HourlyBonusCollector::ReturnPosition() {
    // A factor of 0 means the tween is already at its start, so there is nothing to play back.
    if (_tweenPositionHourlyBonus && _tweenPositionHourlyBonus->Factor() != 0) _tweenPositionHourlyBonus->PlayReverse();
}

void HourlyBonusCollector::ShowRunning() {
    SetCollectEnabled(false);
    ShowTimerBase(true);
    Forward(timerTween);
    SetShown(_collectState, false);
    SetShown(_runningState, true);
    ShowTimers(true, false);
    SetShown(_LoadingAnimation, false);
    // Without this, a second running record would leave two countdowns writing to the same label,
    // each ending in OnExpired.
    StopTask(mCountdown);
    const double end = hbnsInfo ? hbnsInfo->HourlyBonusEndTime : 0;
    // Rounded up like the label, so 0.2 seconds left still counts as 1. An end time already
    // reached leaves here, before the running picture and the progress animation are set.
    if (std::ceil(end - Now()) <= 0) {
        OnExpired();
        return;
    }
    // The handle is kept so that ShowReady can stop the countdown and RemainingSeconds can tell
    // whether one is running.
    mCountdown = Start(CountDown(end), "HourlyCountdown");
    Forward(_tweenPositionHourlyBonus);
    SetIcon(HourlyBonusStatus::RUNNING);
    // Has to come before the progress animation is shown, since it hides that one too.
    DisableAnimation(true);
    if (isDelayForProgressAnim)
        Start(ShowProgressLater(), "HourlyProgress");
    else
        SetShown(_InProgressAnimation, true);
}

Task HourlyBonusCollector::ShowProgressLater() {
    co_await Seconds(kProgressAnimDelaySeconds);
    // The bonus may have left the running state during the wait; without this test the progress
    // animation would appear over another look.
    if (status == HourlyBonusStatus::RUNNING) SetShown(_InProgressAnimation, true);
}

void HourlyBonusCollector::ShowReady() {
    // Otherwise a countdown still under way would end later and replace the ready look through
    // OnExpired.
    StopTask(mCountdown);
    Forward(timerTween);
    Forward(collectTween);
    SetShown(_collectState, true);
    SetShown(_runningState, false);
    SetShown(_LoadingAnimation, false);
    ReturnPosition();
    SetIcon(HourlyBonusStatus::READY);
    ShowTimerBase(false);
    DisableAnimation(true);
    SetShown(_CollectIdle, true);
    Forward(collectScaleTween);
    Forward(collectAlphaTween);
    SetCollectEnabled(true);
}

// Gives 0 unless a countdown is running, and rounds as the label does. The lower bound covers the
// moment when the clock has passed the end but the task has not resumed yet.
int HourlyBonusCollector::RemainingSeconds() const {
    if (!mCountdown.IsRunning() || !hbnsInfo) return 0;
    return std::max(0, static_cast<int>(std::ceil(hbnsInfo->HourlyBonusEndTime - Now())));
}

Task HourlyBonusCollector::CountDown(double endTime) {
    int remaining = static_cast<int>(std::ceil(endTime - Now()));
    while (remaining > 0) {
        if (_counterHandler) _counterHandler->SetText(CountdownText(remaining));
        // Wakes when the rounded value drops, not after a fixed second. With end 190 at clock
        // 100.4 the label shows 90 and changes at clock 101. The rest is then worked out from the
        // clock again, so a long frame skips numbers and the countdown does not fall behind.
        co_await Until([endTime, remaining] { return std::ceil(endTime - Now()) < remaining; });
        remaining = static_cast<int>(std::ceil(endTime - Now()));
    }
    OnExpired();
}

void HourlyBonusCollector::OnExpired() {
    // Neither the holder nor hbnsInfo receives this record. They keep the running one, whose
    // passed end time brings a later widget here directly from ShowRunning.
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "COLLECT";
    ProcessHourlyBonus(record);
}

// The timer plays out first and the button replaces it after the delay. The buttons are enabled
// here because ShowRunning disabled them.
Task HourlyBonusCollector::ToggleCollectButton() {
    Reverse(timerTween);
    co_await Seconds(kCollectDelaySeconds);
    ShowTimerBase(false);
    SetCollectEnabled(true);
    SetShown(_runningState, false);
    SetShown(_collectState, true);
    ShowTimers(false, true);
    ReturnPosition();
    SetIcon(HourlyBonusStatus::READY);
    Forward(collectTween);
    FromTheStart(collectScaleTween);
    FromTheStart(collectAlphaTween);
    DisableAnimation(true);
    SetShown(_CollectIdle, true);
}

void HourlyBonusCollector::OnClickCollect() {
    SetShown(_LoadingAnimation, true);
    // Comes before _OnClickCollectAnim is shown, because it hides that animation as well.
    DisableAnimation(true);
    Reverse(collectTween);
    Reverse(collectScaleTween);
    Reverse(collectAlphaTween);
    Forward(timerTween);
    SetShown(_OnClickCollectAnim, true);
    // Keeps a second click on these buttons from sending another request while the first is open;
    // OnCollectAnswer enables them again.
    SetCollectEnabled(false);
    CollectBonusRequest::CollectHourlyBonus(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HourlyBonusCollector::OnCollectAnswer)), "")
        ->SendReq();
}

void HourlyBonusCollector::OnCollectAnswer(const HTTPResponse& response) {
    // Done before the result is known, so that the player can try again after a failure. After a
    // success with a running record, ShowRunning disables them once more.
    SetCollectEnabled(true);
    SetShown(_LoadingAnimation, false);
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    hbonusInfo = HourlyBonusInfo::Parse(response.responseData);
    // A success without a record brings the button back and leaves the holder and the status
    // untouched.
    if (!hbonusInfo) {
        ShowTimerBase(false);
        return;
    }
    // Set even when the record already has an end time, because a collect begins a new wait:
    // 3600000 ms at clock 50 gives 3650.
    if (hbonusInfo->CollectRemainDuration > 0)
        hbonusInfo->HourlyBonusEndTime = Now() + hbonusInfo->CollectRemainDuration / 1000;
    // Written back, so that the next lobby (or a widget made again) shows the countdown, not the collected bonus.
    if (!bonusInfo) bonusInfo = BonusRewardManager::Instance().HourlyBonusInfo = std::make_shared<BonusInfo>();
    // When the holder keeps a list of records, an answer that names no lobby is filed under
    // DEFAULT. It must be named before it is handed to the holder.
    if (hbonusInfo->LobbyType.empty() && bonusInfo->HourlyBonusListInfo) hbonusInfo->LobbyType = "DEFAULT";
    bonusInfo->SetHourlyBonusInfo(hbonusInfo);
    // Must precede the processing below: ShowRunning would otherwise read the old record's end
    // time, which may have passed, and expire at once.
    hbnsInfo = hbonusInfo;
    // Without a chip balance no message goes out, but the new state is still shown.
    if (const auto& chips = hbonusInfo->ChipsInfo)
        if (const auto& balance = chips->Balance) {
            auto collected = std::make_shared<HourlyBonusCollected>();
            collected->balance = *balance;
            // Left unset without the sprite, so the message then has no start point.
            if (hourlyBonusSprite) collected->from = hourlyBonusSprite->Owner()->CanvasCenter();
            BroadcastManager::BroadcastMessage(BroadcastKeys::HourlyBonus, Args{Value(collected)});
        }
    SetShown(_EnableOnClickCollect, true);
    // A picture for "collected" shows a moment before the new record's look takes over.
    if (hourlyBonusSprite && HasPicture(HourlyBonusStatus::NONE)) {
        SetIcon(HourlyBonusStatus::NONE);
        Start(ProcessLater(hbonusInfo), "HourlyCollected");
    } else {
        ProcessHourlyBonus(hbonusInfo);
    }
    // Collected: the coach mark that points at this button has done its job.
    GorvikUtils::ComponentStateComplete(*this);
}

// The record is taken by value, so the task holds its own share across the wait, even if
// hbonusInfo is replaced in the meantime.
Task HourlyBonusCollector::ProcessLater(std::shared_ptr<HourlyBonusInfo> record) {
    co_await Seconds(kNonePictureSeconds);
    ProcessHourlyBonus(record);
}

HV_COMPONENT(HourlyBonusCollector);

} // namespace hv
