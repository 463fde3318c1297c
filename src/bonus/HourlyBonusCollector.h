#pragma once
// The lobby's hourly-bonus button. It shows READY (collect now) or RUNNING (a countdown to the next bonus) from the
// holder's record, turns RUNNING into COLLECT by itself when the countdown ends, and collects with one press: the
// answer's record replaces the holder's (so a widget made later does not offer the collected bonus again), and the
// new chip balance goes to the header bar on the bus as HourlyBonus [start position, start position, balance text].
//
// The countdown's end lives on the record, in seconds on the app's running clock, so that a widget made again while
// the record is held continues the countdown instead of restarting it. With no record held it asks the bonus service.
#include "app/core/AssetParser.h"
#include "base/Value.h"
#include "engine/Task.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <vector>

namespace hv {

class Button;
class Label;
struct HourlyBonusInfo;
struct BonusInfo;

enum class HourlyBonusStatus { READY = 0, RUNNING = 1, COLLECT = 2, NONE = 3 };

/// The status a bonus record's text names ("READY", "RUNNING", "COLLECT"), or `current` for no record or another text.
HourlyBonusStatus StatusOf(const HourlyBonusInfo* record, HourlyBonusStatus current);

class HourlyBonusCollector final : public AssetParser {
public:
    static constexpr double kCollectDelaySeconds = 1;
    static void Describe(Class<HourlyBonusCollector>& c);

    std::vector<Ref<Button>> _collect;
    Ref<Object> _collectState;
    Ref<Object> _runningState;
    Ref<Label> _counterHandler; // the countdown, "MM:SS"
    Ref<Object> _LoadingAnimation;
    Ref<Object> _EnableOnClickCollect;
    Ref<Object> _icon; // where the chips fly from
    bool isVipLobby = false;
    std::string _collectText; // a text key for the collect buttons' labels; empty keeps the template's

    HourlyBonusStatus status = HourlyBonusStatus::NONE;
    std::shared_ptr<BonusInfo> bonusInfo;
    std::shared_ptr<HourlyBonusInfo> hbnsInfo;
    std::shared_ptr<HourlyBonusInfo> hbonusInfo;

    void SetAsset(Value target, const Args& dataList) override {}
    void OnClickCollect();
    void OnCreated() override;
    /// Seconds left on the countdown, rounded up; 0 when not counting.
    int RemainingSeconds() const;

private:
    void ProcessHourlyBonus(const std::shared_ptr<HourlyBonusInfo>& record);
    void ShowRunning();
    void ShowReady();
    void SetCollectEnabled(bool on);
    void OnExpired();
    void OnCollectAnswer(const HTTPResponse& response);
    void OnDataAnswer(const HTTPResponse& response);
    void ShowHeld();
    static double Now();
    Task CountDown(double endTime);
    Task ToggleCollectButton();
    TaskHandle mCountdown;
};

} // namespace hv
