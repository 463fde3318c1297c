#pragma once
// The plain wheel game's you-won pop-up: today's chips, rolling, over sparklers; its collect asks for the bonus,
// bursts coins, and 2.3 s later tells the header the new balance (when the answer came) and closes itself and the
// wheel game that opened it.
#include "app/core/AssetParser.h"
#include "engine/Task.h"
#include "net/HTTPResponse.h"

namespace hv {

class ParticleSystem;
class UILabelIncrementEffects;
struct DailyBonusInfo;

class YouWonPopupHandler final : public AssetParser {
public:
    static constexpr double kBurstWait = 0.3;
    static constexpr double kCloseWait = 2;
    static void Describe(Class<YouWonPopupHandler>& c);

    Ref<UILabelIncrementEffects> lblRewardCoins;
    Ref<ParticleSystem> youWonPref;
    Ref<Object> youWonPanel;
    std::string coinBurstClip;
    Ref<ParticleSystem> sparklersBurst;
    std::string sparklersClip;
    std::string clickPositive;
    Ref<AssetParser> parent;
    std::shared_ptr<DailyBonusInfo> dbInfObj;
    std::string chipBalance;
    bool isChipBalanceReceived = false;

    void SetAsset(Value target, const Args& dataList) override;
    void CollectBonusWithAnim();
    void PlaySoundBurst();
    void DeInit() override { DestroyNow(Owner()); }

private:
    void CollectDailyBonusListener(const HTTPResponse& response);
    Task Burst();
    Task CloseBoth();
};

} // namespace hv
