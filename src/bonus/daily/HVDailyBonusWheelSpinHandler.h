#pragma once
// The daily bonus's wheel pop-up, which the lobby opens with today's reply: it hands the wheel the server's result,
// and once the wheel has stopped (and its win panel has had its moment) opens the result pop-up with the reply and
// whether the spin was fast-forwarded, and closes. It collects nothing itself.
#include "app/config/SlotPopupConfig.h"
#include "bonus/daily/AbstractDailyBonus.h"
#include "bonus/daily/WheelPopupSounds.h"
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "engine/Task.h"

namespace hv {

class Animator;

class HVDailyBonusWheelSpinHandler final : public AbstractDailyBonus,
                                           public ICasinoWheelStateListener,
                                           public WheelPopupSounds {
public:
    static constexpr float kMusicVolume = 0.2f;
    static constexpr double kPanelSeconds = 1;
    static void Describe(Class<HVDailyBonusWheelSpinHandler>& c);

    std::shared_ptr<DailyBonusInfo> dbInfObj;
    Ref<AbstractCasinoWheel> mWheelCasino;
    PopupTemplate _SpinResultPrefab;
    Ref<Object> wonChipsPanelTween;
    Ref<Object> FastForwardSpinEndSound;
    bool isAutoSpin = false;
    float popupCloseDelayTime = 0.5f;

    void FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool isAutoSpin) override;
    void CasinoWheelState(CasinoWheelStatus state) override;
    void OnCreated() override;

private:
    Task PostSpin();
    void OpenResult();
};

} // namespace hv
