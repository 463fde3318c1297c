#pragma once
// The hourly bonus as a button that plays its states on two animators: the chip stack ("isIdle", "isHide",
// "isShow", "isShuffle", exactly one true after each change) and the button ("isAppear", "isDissolve"). It keeps
// the collector's status model and countdown, works for its lobby type ("VIP" or "DEFAULT"), asks for its record
// when the bonus holder has none for that lobby, and writes every running record it shows and every collect answer
// back into the holder, so that a lobby opened later starts from the same state and end time.
//
// A collect announces the new balance from the chip stack (else `_AnimationStartposition`): coins on
// `LoyaltyBalance` in the VIP lobby (unless `isVipOverrideWithChips`), chips on `HourlyBonus` otherwise.
#include "app/core/AssetParser.h"
#include "bonus/BonusInfo.h"
#include "bonus/HourlyBonusCollector.h"
#include "engine/Task.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <memory>
#include <string>

namespace hv {

class Animator;
class CountDownTimer;
struct HTTPResponse;

class HourlyBonusAnimator final : public AssetParser {
public:
    static constexpr double kCollectDelaySeconds = 1;
    static constexpr double kChipsResetSeconds = 2;
    static void Describe(Class<HourlyBonusAnimator>& c);

    // Set in the template.
    Ref<Animator> _ChipsAnimator;
    Ref<Animator> _BtnAnimator;
    Ref<CountDownTimer> _counterHandler;
    Ref<Object> _CollectParticleAnimation;
    bool isVipLobby = false;
    bool isVipOverrideWithChips = false;
    Ref<Object> _AnimationStartposition;
    ZtAnimationKeys _ChipCoinAnimationKey = ZtAnimationKeys::Default;

    std::string lobbyType;
    HourlyBonusStatus status = HourlyBonusStatus::NONE;
    std::shared_ptr<HourlyBonusInfo> hbnsInfo;
    std::shared_ptr<HourlyBonusInfo> hbonusInfo;

    void SetAsset(Value, const Args&) override {}
    void OnCreated() override;
    void ShowTimerBase(bool flag);
    void OnClickCollect();

private:
    void ProcessHourlyBonus(const std::shared_ptr<HourlyBonusInfo>& record);
    void StartCountdown();
    void OnExpired();
    void SetChips(const char* parameter);
    static void SetEndTime(HourlyBonusInfo& record);
    void Announce(const HourlyBonusInfo& record);
    void OnDataAnswer(const HTTPResponse& response);
    void OnCollectAnswer(const HTTPResponse& response);
    /// What every answer does first: the state is complete, and a refusal shows its alert. True for a success.
    bool Succeeded(const HTTPResponse& response);
    Task SetDefaultState();
    Task ToggleCollectButton();
};

} // namespace hv
