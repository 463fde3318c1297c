/*
 * Takes the daily reply to the wheel and then on to the result pop-up. FillDailyBonus stores the
 * reply and gives the wheel its spin result; the wheel's Ready starts the spin, and Stopped starts
 * PostSpin, which shows the win panel and ends in OpenResult.
 */
#include "bonus/daily/HVDailyBonusWheelSpinHandler.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "bonus/BonusSounds.h"
#include "bonus/DailyBonusInfo.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/TweenAlpha.h"
#include "media/sound/SoundManager.h"
#include "slots/records/SlotGameSpinResponse.h"

namespace hv {

void HVDailyBonusWheelSpinHandler::Describe(Class<HVDailyBonusWheelSpinHandler>& c) {
    c.Extends<AbstractDailyBonus>();
    WheelPopupSounds::Describe(c);
    using Self = HVDailyBonusWheelSpinHandler;
    c.Field("mWheelCasino", &Self::mWheelCasino);
    c.Field("_SpinResultPrefab", &Self::_SpinResultPrefab);
    c.Field("wonChipsPanelTween", &Self::wonChipsPanelTween);
    c.Field("FastForwardSpinEndSound", &Self::FastForwardSpinEndSound);
    c.Field("popupCloseDelayTime", &Self::popupCloseDelayTime);
}

void HVDailyBonusWheelSpinHandler::OnCreated() {
    if (auto sound = SoundManager::instance()) sound->FadeAudioRange(AudioTypes::Music, kMusicVolume);
}

// The flag parameter is ignored: isAutoSpin is read from the wheel once it has stopped.
void HVDailyBonusWheelSpinHandler::FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool) {
    if (!dbInfo) return;
    dbInfObj = dbInfo;
    if (!mWheelCasino) return;
    mWheelCasino->ShowResult(Ref<Component>(this), dbInfo->SlotGameSpinResponse);
}

void HVDailyBonusWheelSpinHandler::CasinoWheelState(CasinoWheelStatus state) {
    if (state == CasinoWheelStatus::Ready && mWheelCasino) mWheelCasino->StartWheel();
    if (state != CasinoWheelStatus::Stopped) return;
    isAutoSpin = mWheelCasino && mWheelCasino->GetAutoSpinFlag();
    if (isAutoSpin && FastForwardSpinEndSound) FastForwardSpinEndSound->SetActive(true);
    Start(PostSpin(), "DailyBonusPostSpin");
}

Task HVDailyBonusWheelSpinHandler::PostSpin() {
    Ref<Object> panel = wonChipsPanelTween;
    if (!panel) {
        co_await Seconds(popupCloseDelayTime);
        OpenResult();
        co_return;
    }
    if (auto tween = panel->Get<TweenAlpha>()) {
        panel->SetActive(true);
        co_await Seconds(kPanelSeconds);
        // Rewound first, so that the fade plays from its start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Repeated for a panel without a tween, which the block above has not shown.
    panel->SetActive(true);
    if (auto animator = panel->Get<Animator>()) {
        animator->SetEnabled(true);
        co_await Seconds(kPanelSeconds);
    }
    co_await Seconds(popupCloseDelayTime);
    OpenResult();
}

void HVDailyBonusWheelSpinHandler::OpenResult() {
    if (_SpinResultPrefab.empty()) {
        GorvikUtils::Log("/!\\ Reference Missing ( _SpinResultPrefab)");
        return;
    }
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    // Parented outside this pop-up, so that the result outlives it.
    Ref<Object> parent = manager ? manager->PopupCanvas() : Owner()->Parent();
    Ref<Object> result = Engine::Get().GetAssets().Instantiate(_SpinResultPrefab.name, parent);
    if (auto handler = result ? result->Get<AbstractDailyBonus>() : nullptr)
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(dbInfObj), Value(isAutoSpin)});
    // Closes after the hand-over, since the reply and the flag are members of this object.
    DeInit();
}

HV_COMPONENT(HVDailyBonusWheelSpinHandler);

} // namespace hv
