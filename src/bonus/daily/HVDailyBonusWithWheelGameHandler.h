#pragma once
// The operator edition's wheel game: the server's wheel result goes to its wheel, and a second after the wheel has
// stopped the plain result pop-up takes its place with today's reply, to collect it.
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "bonus/daily/WheelPopupSounds.h"
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "engine/Task.h"

namespace hv {

struct DailyBonusInfo;

class HVDailyBonusWithWheelGameHandler final : public AssetParser,
                                               public ICasinoWheelStateListener,
                                               public WheelPopupSounds {
public:
    static constexpr double kResultWait = 1;
    static void Describe(Class<HVDailyBonusWithWheelGameHandler>& c);

    std::shared_ptr<DailyBonusInfo> dbInfObj;
    Ref<Object> postSpin; // the result pop-up, once made
    Ref<AbstractCasinoWheel> mWheelCasino;
    PopupTemplate _SpinResultPrefab;

    /// Takes each DailyBonusInfo of the data; other items (a parent object, say) are ignored.
    void SetAsset(Value target, const Args& dataList) override;
    void CasinoWheelState(CasinoWheelStatus state) override;
    void DeInit() override { DestroyNow(Owner()); }
    void OnCreated() override;

private:
    Task PostSpin();
};

} // namespace hv
