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
#include "engine/widgets/Label.h"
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
std::string CountdownText(int seconds) { return FormatDigits(seconds / 60, 2) + ":" + FormatDigits(seconds % 60, 2); }
} // namespace

void HourlyBonusCollector::Describe(Class<HourlyBonusCollector>& c) {
    c.Extends<AssetParser>();
    c.Field("_collect", &HourlyBonusCollector::_collect);
    c.Field("_collectState", &HourlyBonusCollector::_collectState);
    c.Field("_runningState", &HourlyBonusCollector::_runningState);
    c.Field("_counterHandler", &HourlyBonusCollector::_counterHandler);
    c.Field("_LoadingAnimation", &HourlyBonusCollector::_LoadingAnimation);
    c.Field("_EnableOnClickCollect", &HourlyBonusCollector::_EnableOnClickCollect);
    c.Field("_icon", &HourlyBonusCollector::_icon);
    c.Field("isVipLobby", &HourlyBonusCollector::isVipLobby);
    c.Field("_collectText", &HourlyBonusCollector::_collectText);
    c.Method("OnClickCollect", &HourlyBonusCollector::OnClickCollect);
}

double HourlyBonusCollector::Now() { return Engine::Get().GetClock().UnscaledTime(); }

void HourlyBonusCollector::OnCreated() {
    for (auto& button : _collect) {
        if (!button) continue;
        button->onClick.Add(Callback<>::Bind(this, &HourlyBonusCollector::OnClickCollect));
        auto label = button->Owner()->GetInChildren<Label>(true);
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
    if (response.responseStatus != ResponseStatus::Success) return;
    BonusRewardManager::Instance().ApplyLobbyData(Json::Parse(response.responseData));
    bonusInfo = BonusRewardManager::Instance().HourlyBonusInfo;
    if (bonusInfo) ShowHeld();
}

void HourlyBonusCollector::ShowHeld() {
    hbnsInfo = bonusInfo->GetHourlyBonusInfo(isVipLobby);
    if (!hbnsInfo) return;
    if (hbnsInfo->CollectRemainDuration > 0 && hbnsInfo->HourlyBonusEndTime <= 0)
        hbnsInfo->HourlyBonusEndTime = Now() + hbnsInfo->CollectRemainDuration / 1000;
    ProcessHourlyBonus(hbnsInfo);
}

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

void HourlyBonusCollector::ShowRunning() {
    SetCollectEnabled(false);
    SetShown(_collectState, false);
    SetShown(_runningState, true);
    SetShown(_LoadingAnimation, false);
    StopTask(mCountdown);
    const double end = hbnsInfo ? hbnsInfo->HourlyBonusEndTime : 0;
    if (std::ceil(end - Now()) <= 0) {
        OnExpired();
        return;
    }
    mCountdown = Start(CountDown(end), "HourlyCountdown");
}

void HourlyBonusCollector::ShowReady() {
    StopTask(mCountdown);
    SetShown(_collectState, true);
    SetShown(_runningState, false);
    SetShown(_LoadingAnimation, false);
    SetCollectEnabled(true);
}

int HourlyBonusCollector::RemainingSeconds() const {
    if (!mCountdown.IsRunning() || !hbnsInfo) return 0;
    return std::max(0, static_cast<int>(std::ceil(hbnsInfo->HourlyBonusEndTime - Now())));
}

Task HourlyBonusCollector::CountDown(double endTime) {
    int remaining = static_cast<int>(std::ceil(endTime - Now()));
    while (remaining > 0) {
        if (_counterHandler) _counterHandler->SetText(CountdownText(remaining));
        co_await Until([endTime, remaining] { return std::ceil(endTime - Now()) < remaining; });
        remaining = static_cast<int>(std::ceil(endTime - Now()));
    }
    OnExpired();
}

void HourlyBonusCollector::OnExpired() {
    auto record = std::make_shared<HourlyBonusInfo>();
    record->Status = "COLLECT";
    ProcessHourlyBonus(record);
}

Task HourlyBonusCollector::ToggleCollectButton() {
    co_await Seconds(kCollectDelaySeconds);
    SetShown(_runningState, false);
    SetShown(_collectState, true);
    SetCollectEnabled(true);
}

void HourlyBonusCollector::OnClickCollect() {
    SetShown(_LoadingAnimation, true);
    SetCollectEnabled(false);
    CollectBonusRequest::CollectHourlyBonus(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HourlyBonusCollector::OnCollectAnswer)), "")
        ->SendReq();
}

void HourlyBonusCollector::OnCollectAnswer(const HTTPResponse& response) {
    SetCollectEnabled(true);
    SetShown(_LoadingAnimation, false);
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    hbonusInfo = HourlyBonusInfo::Parse(response.responseData);
    if (!hbonusInfo) return;
    if (hbonusInfo->CollectRemainDuration > 0)
        hbonusInfo->HourlyBonusEndTime = Now() + hbonusInfo->CollectRemainDuration / 1000;
    // Written back, so that the next lobby (or a widget made again) shows the countdown, not the collected bonus.
    if (!bonusInfo) bonusInfo = BonusRewardManager::Instance().HourlyBonusInfo = std::make_shared<BonusInfo>();
    if (hbonusInfo->LobbyType.empty() && bonusInfo->HourlyBonusListInfo) hbonusInfo->LobbyType = "DEFAULT";
    bonusInfo->SetHourlyBonusInfo(hbonusInfo);
    hbnsInfo = hbonusInfo;
    if (const auto& chips = hbonusInfo->ChipsInfo)
        if (const auto& balance = chips->Balance) {
            auto collected = std::make_shared<HourlyBonusCollected>();
            collected->balance = *balance;
            if (_icon) collected->from = _icon->CanvasCenter();
            BroadcastManager::BroadcastMessage(BroadcastKeys::HourlyBonus, Args{Value(collected)});
        }
    SetShown(_EnableOnClickCollect, true);
    ProcessHourlyBonus(hbonusInfo);
    // Collected: the coach mark that points at this button has done its job.
    GorvikUtils::ComponentStateComplete(*this);
}

HV_COMPONENT(HourlyBonusCollector);

} // namespace hv
