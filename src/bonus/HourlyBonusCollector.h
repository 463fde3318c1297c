#pragma once
// The lobby's hourly-bonus button. It shows READY (collect now) or RUNNING (a countdown to the next bonus) from the
// holder's record, turns RUNNING into COLLECT by itself when the countdown ends, and collects with one press: the
// answer's record replaces the holder's (so a widget made later does not offer the collected bonus again), and the
// new chip balance goes to the header bar on the bus as HourlyBonus [start position, start position, balance text].
//
// The countdown's end lives on the record, in seconds on the app's running clock, so that a widget made again while
// the record is held continues the countdown instead of restarting it. With no record held it asks the bonus service.
//
// Its look follows the status, each part optional: the icon's picture by status (percentSpriteSet), the timer base
// while counting and the collect button otherwise, three timer visuals (hidden by all, shown while counting, shown
// when collectable), the counting animation (2 s late with isDelayForProgressAnim), the idle animation of a
// collectable bonus, the press animation, and the tweens: the timer turns while counting, the collect icon turns,
// pulses and fades in when collectable and back out when pressed, and the position tween runs forward while
// counting and back when collectable.
#include "app/core/AssetParser.h"
#include "base/EnumNames.h"
#include "base/Value.h"
#include "engine/Task.h"
#include "engine/widgets/WidgetFields.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <vector>

namespace hv {

class Button;
class Image;
class Label;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
struct HourlyBonusInfo;
struct BonusInfo;

enum class HourlyBonusStatus { READY = 0, RUNNING = 1, COLLECT = 2, NONE = 3 };
HV_ENUM_NAMES(HourlyBonusStatus, READY, RUNNING, COLLECT, NONE)

/// The icon's picture for a status. In a template: percentSpriteSet="READY coin; RUNNING lobby/hourly_wait".
struct HourlyBonusSpriteSet {
    HourlyBonusStatus status = HourlyBonusStatus::NONE;
    SpriteName sprite;
};
template <> struct FieldTraits<HourlyBonusSpriteSet> {
    static void Parse(std::string_view text, HourlyBonusSpriteSet& out, FieldContext& ctx);
};

/// The status a bonus record's text names ("READY", "RUNNING", "COLLECT"), or `current` for no record or another text.
HourlyBonusStatus StatusOf(const HourlyBonusInfo* record, HourlyBonusStatus current);

class HourlyBonusCollector final : public AssetParser {
public:
    static constexpr double kCollectDelaySeconds = 1;
    static constexpr double kProgressAnimDelaySeconds = 2;
    static constexpr double kNonePictureSeconds = 2;
    static void Describe(Class<HourlyBonusCollector>& c);

    std::vector<Ref<Button>> _collect;
    Ref<Object> _collectState;
    Ref<Object> _runningState;
    Ref<Label> _counterHandler; // the countdown, "MM:SS"
    Ref<Object> _LoadingAnimation;
    Ref<Object> _EnableOnClickCollect;
    Ref<TweenPosition> _tweenPositionHourlyBonus;
    std::vector<Ref<Object>> hourlyBonusTimer; // [0] hidden by every state, [1] while counting, [2] when collectable
    Ref<Image> hourlyBonusSprite;              // the icon: its picture follows the status; the chips fly from it
    std::vector<HourlyBonusSpriteSet> percentSpriteSet;
    Ref<Object> _TimerBaseGO, _CollectButton;
    Ref<Object> _InProgressAnimation, _CollectIdle, _OnClickCollectAnim;
    Ref<TweenRotation> timerTween, collectTween;
    Ref<TweenScale> collectScaleTween;
    Ref<TweenAlpha> collectAlphaTween;
    bool isDelayForProgressAnim = false;
    bool isVipLobby = false;
    std::string _collectText; // a text key for the collect buttons' labels; empty keeps the template's

    HourlyBonusStatus status = HourlyBonusStatus::NONE;
    std::shared_ptr<BonusInfo> bonusInfo;
    std::shared_ptr<HourlyBonusInfo> hbnsInfo;
    std::shared_ptr<HourlyBonusInfo> hbonusInfo;

    void SetAsset(Value target, const Args& dataList) override {}
    void OnClickCollect();
    /// The timer base when true, the collect button when false.
    void ShowTimerBase(bool flag);
    void OnCreated() override;
    /// Seconds left on the countdown, rounded up; 0 when not counting.
    int RemainingSeconds() const;

private:
    void ProcessHourlyBonus(const std::shared_ptr<HourlyBonusInfo>& record);
    void ShowRunning();
    void ShowReady();
    void SetCollectEnabled(bool on);
    /// Hides the idle, counting and press animations (when true).
    void DisableAnimation(bool off);
    void ShowTimers(bool counting, bool collectable);
    void SetIcon(HourlyBonusStatus wanted);
    bool HasPicture(HourlyBonusStatus wanted) const;
    /// Plays the position tween back when it has left its start.
    void ReturnPosition();
    Task ShowProgressLater();
    Task ProcessLater(std::shared_ptr<HourlyBonusInfo> record);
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
