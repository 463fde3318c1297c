/*
 * Drives the hourly bonus button as a small state machine: a record's status picks the animator
 * flags, and a running record starts a countdown whose end feeds a COLLECT record back into the
 * same path. Records come from the holder shared through BonusRewardManager, or from a request
 * when that holder has none for this lobby. A click sends the collect request; a successful answer
 * is merged into the holder, announced on the broadcast bus, then processed like the first record.
 * End times are seconds on the engine's unscaled clock, so they compare only with Now().
 */
#include "bonus/HourlyBonusAnimator.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/HourlyBonusCollected.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "store/balance/BalanceInfo.h"
#include "ui/timers/CountDownTimer.h"
#include <cmath>

namespace hv {

namespace {
// SetDefaultState clears exactly these flags. A chip state added to the animator must be listed
// here too, or it would stay true beside the next one.
constexpr const char* kChipParameters[] = {"isIdle", "isHide", "isShow", "isShuffle"};
constexpr const char* kVip = "VIP";
constexpr const char* kDefault = "DEFAULT";

double Now() { return Engine::Get().GetClock().UnscaledTime(); }

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null when the wallet, its balance or the balance's text is missing. Otherwise the pointer
// reaches into the wallet, so use it only while that record is alive.
const std::string* BalanceText(const std::shared_ptr<BalanceInfo>& wallet) {
    return wallet && wallet->Balance && !wallet->Balance->empty() ? &*wallet->Balance : nullptr;
}
} // namespace

void HourlyBonusAnimator::Describe(Class<HourlyBonusAnimator>& c) {
    c.Extends<AssetParser>();
    c.Field("_ChipsAnimator", &HourlyBonusAnimator::_ChipsAnimator);
    c.Field("_BtnAnimator", &HourlyBonusAnimator::_BtnAnimator);
    c.Field("_counterHandler", &HourlyBonusAnimator::_counterHandler);
    c.Field("_CollectParticleAnimation", &HourlyBonusAnimator::_CollectParticleAnimation);
    c.Field("isVipLobby", &HourlyBonusAnimator::isVipLobby);
    c.Field("isVipOverrideWithChips", &HourlyBonusAnimator::isVipOverrideWithChips);
    c.Field("_AnimationStartposition", &HourlyBonusAnimator::_AnimationStartposition);
    c.Field("_ChipCoinAnimationKey", &HourlyBonusAnimator::_ChipCoinAnimationKey);
    c.Method("OnClickCollect", &HourlyBonusAnimator::OnClickCollect);
}

void HourlyBonusAnimator::OnCreated() {
    lobbyType = isVipLobby ? kVip : kDefault;
    // This property is shared: a widget created for the other lobby overwrites it, while the
    // member lobbyType keeps this widget's own value for its collect request.
    UserProperty::LobbyType = lobbyType;
    auto holder = BonusRewardManager::Instance().HourlyBonusInfo;
    if (!holder) return; // the template's look stays; nothing to ask for yet
    hbnsInfo = holder->GetHourlyBonusInfo(isVipLobby);
    if (!hbnsInfo) {
        CollectBonusRequest::GetHourlyBonusData(
            Callback<const HTTPResponse&>::Bind(this, &HourlyBonusAnimator::OnDataAnswer))
            ->SendReq();
        return;
    }
    SetEndTime(*hbnsInfo);
    ProcessHourlyBonus(hbnsInfo);
}

// Durations are milliseconds. An end time already set is kept, so showing a held record again does
// not restart its countdown: 90000 read at clock 100 gives 190, and a second call at clock 150
// leaves 190.
void HourlyBonusAnimator::SetEndTime(HourlyBonusInfo& record) {
    if (record.CollectRemainDuration > 0 && record.HourlyBonusEndTime <= 0)
        record.HourlyBonusEndTime = Now() + record.CollectRemainDuration / 1000;
}

void HourlyBonusAnimator::ShowTimerBase(bool flag) {
    if (!_BtnAnimator) return;
    _BtnAnimator->SetBool("isAppear", !flag);
    _BtnAnimator->SetBool("isDissolve", flag);
}

void HourlyBonusAnimator::SetChips(const char* parameter) {
    if (!_ChipsAnimator) return;
    // The reset clears every flag before its first wait, so it has to start before the wanted flag
    // is set; the other way round it would wipe that flag.
    Start(SetDefaultState(), "HourlyChipsReset");
    _ChipsAnimator->SetBool(parameter, true);
}

// Uses _ChipsAnimator unchecked, so call it through SetChips, which has tested it.
Task HourlyBonusAnimator::SetDefaultState() {
    for (const char* parameter : kChipParameters)
        _ChipsAnimator->SetBool(parameter, false);
    co_await Seconds(kChipsResetSeconds);
}

void HourlyBonusAnimator::ProcessHourlyBonus(const std::shared_ptr<HourlyBonusInfo>& record) {
    // A null record or an unknown status text keeps the current status, and the switch then
    // replays that status's look.
    status = StatusOf(record.get(), status);
    switch (status) {
    case HourlyBonusStatus::COLLECT:
        Start(ToggleCollectButton(), "HourlyToggle");
        SetChips("isShuffle");
        return;
    case HourlyBonusStatus::RUNNING:
        ShowTimerBase(true);
        if (record)
            if (auto holder = BonusRewardManager::Instance().HourlyBonusInfo) holder->SetHourlyBonusInfo(record);
        SetChips("isIdle");
        // Must stay last: an end time already passed re-enters this method with COLLECT, and
        // "isShuffle" then has to win over the "isIdle" set just above.
        StartCountdown();
        return;
    case HourlyBonusStatus::READY:
        ShowTimerBase(false);
        SetChips("isShuffle");
        return;
    case HourlyBonusStatus::NONE:
        return;
    }
}

void HourlyBonusAnimator::StartCountdown() {
    // A record from an answer goes before the one found at creation. With neither, the end counts
    // as 0 and the bonus expires at once. Part seconds round up: end 190 at clock 100.4 leaves
    // 89.6, shown as 90.
    const auto& shown = hbonusInfo ? hbonusInfo : hbnsInfo;
    const double remaining = std::ceil((shown ? shown->HourlyBonusEndTime : 0) - Now());
    if (remaining <= 0) return OnExpired();
    if (_counterHandler)
        _counterHandler->SetTimer(remaining, Callback<>::Bind(this, &HourlyBonusAnimator::OnExpired), true);
}

void HourlyBonusAnimator::OnExpired() {
    // This record carries nothing but its status and is not stored. The holder keeps the running
    // one with its passed end time, so a widget created later from it expires straight away and
    // reaches the same state.
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "COLLECT";
    ProcessHourlyBonus(record);
}

Task HourlyBonusAnimator::ToggleCollectButton() {
    co_await Seconds(kCollectDelaySeconds);
    ShowTimerBase(false);
}

bool HourlyBonusAnimator::Succeeded(const HTTPResponse& response) {
    GorvikUtils::ComponentStateComplete(*this);
    if (response.responseStatus == ResponseStatus::Success) return true;
    // Failures of another kind, or without alert info, end silently.
    if ((response.responseStatus == ResponseStatus::ServerError || response.responseStatus == ResponseStatus::Fail) &&
        response.alertinfo)
        AlertDialog::Create(response.alertinfo);
    return false;
}

void HourlyBonusAnimator::OnDataAnswer(const HTTPResponse& response) {
    if (!Succeeded(response)) return;
    BonusRewardManager::Instance().ApplyLobbyData(Json::Parse(response.responseData));
    auto holder = BonusRewardManager::Instance().HourlyBonusInfo;
    // Read back through the manager, because the answer covers the lobby data as a whole and may
    // still lack a record for this lobby; then the present look stays.
    hbonusInfo = holder ? holder->GetHourlyBonusInfo(isVipLobby) : nullptr;
    if (!hbonusInfo) return;
    SetEndTime(*hbonusInfo);
    ProcessHourlyBonus(hbonusInfo);
}

void HourlyBonusAnimator::OnClickCollect() {
    SetShown(_CollectParticleAnimation, false);
    SetChips("isHide");
    CollectBonusRequest::CollectHourlyBonus(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HourlyBonusAnimator::OnCollectAnswer)), lobbyType)
        ->SendReq();
}

void HourlyBonusAnimator::OnCollectAnswer(const HTTPResponse& response) {
    if (Succeeded(response)) {
        auto holder = BonusRewardManager::Instance().HourlyBonusInfo;
        // Stored in the manager as well as in the local variable, so that other widgets share the
        // record merged below.
        if (!holder) holder = BonusRewardManager::Instance().HourlyBonusInfo = std::make_shared<BonusInfo>();
        // Only the answer's own record is merged: an answer without one changes nothing.
        if (auto record = BonusInfo::Parse(response.responseData)->HourlyBonusInfo) holder->SetHourlyBonusInfo(record);
        hbonusInfo = holder->GetHourlyBonusInfo(isVipLobby);
        if (!hbonusInfo) {
            ShowTimerBase(false);
            SetChips("isShuffle");
        } else {
            // Unlike SetEndTime, this replaces an end time already set: 3600000 at clock 50 gives
            // 3650.
            if (hbonusInfo->CollectRemainDuration > 0)
                hbonusInfo->HourlyBonusEndTime = Now() + hbonusInfo->CollectRemainDuration / 1000;
            Announce(*hbonusInfo);
            ProcessHourlyBonus(hbonusInfo);
            ShowTimerBase(true);
            SetShown(_CollectParticleAnimation, true);
        }
    }
}

void HourlyBonusAnimator::Announce(const HourlyBonusInfo& record) {
    std::optional<Vec2> from;
    if (_ChipsAnimator)
        from = _ChipsAnimator->Owner()->CanvasCenter();
    else if (_AnimationStartposition)
        from = _AnimationStartposition->CanvasCenter();
    // Coins return early, so one collect sends at most one message. A VIP record without a coin
    // balance falls through to the chips.
    if (isVipLobby && !isVipOverrideWithChips)
        if (const std::string* coins = BalanceText(record.CoinsInfo)) {
            auto update = BalanceUpdate::Of(*coins);
            if (from) {
                update->flight = std::make_shared<ZentAnimationProperties>();
                update->flight->StartPosition = *from;
                update->flight->AnimationKey = _ChipCoinAnimationKey;
            }
            BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance, Args{Value(update)});
            return;
        }
    if (const std::string* chips = BalanceText(record.ChipsInfo)) {
        auto collected = std::make_shared<HourlyBonusCollected>();
        collected->balance = *chips;
        collected->from = from;
        BroadcastManager::BroadcastMessage(BroadcastKeys::HourlyBonus, Args{Value(collected)});
    }
}

HV_COMPONENT(HourlyBonusAnimator);

} // namespace hv
