/*
 * Plays the server's result on the wheel and then swaps this pop-up for the result pop-up.
 * SetAsset stores the reply and feeds the wheel, CasinoWheelState starts the spin on Ready and
 * PostSpin on Stopped, and PostSpin passes the stored reply on before it closes this pop-up.
 */
#include "bonus/daily/HVDailyBonusWithWheelGameHandler.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "bonus/BonusSounds.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/DailyBonusResultHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "media/sound/SoundManager.h"
#include "slots/records/SlotGameSpinResponse.h"

namespace hv {

void HVDailyBonusWithWheelGameHandler::Describe(Class<HVDailyBonusWithWheelGameHandler>& c) {
    using Self = HVDailyBonusWithWheelGameHandler;
    c.Extends<AssetParser>();
    WheelPopupSounds::Describe(c);
    c.Field("mWheelCasino", &Self::mWheelCasino);
    c.Field("_SpinResultPrefab", &Self::_SpinResultPrefab);
}

void HVDailyBonusWithWheelGameHandler::OnCreated() {
    if (auto sound = SoundManager::instance()) sound->FadeAudioRange(AudioTypes::Music, 0.2f);
}

void HVDailyBonusWithWheelGameHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto reply = item.As<DailyBonusInfo>();
        if (!reply) continue;
        // Stored even without a wheel; with several replies the last one is kept.
        dbInfObj = reply;
        if (!mWheelCasino) continue;
        mWheelCasino->ShowResult(Ref<Component>(this), reply->SlotGameSpinResponse);
    }
}

void HVDailyBonusWithWheelGameHandler::CasinoWheelState(CasinoWheelStatus state) {
    if (state == CasinoWheelStatus::Ready && mWheelCasino) mWheelCasino->StartWheel();
    if (state == CasinoWheelStatus::Stopped) Start(PostSpin(), "WheelGamePostSpin");
}

Task HVDailyBonusWithWheelGameHandler::PostSpin() {
    co_await Seconds(kResultWait);
    if (_SpinResultPrefab.empty()) {
        GorvikUtils::Log("/!\\ Reference Missing ( _SpinResultPrefab)");
        co_return;
    }
    // postSpin doubles as a latch: once a result pop-up exists, a further Stopped makes no second
    // one.
    if (postSpin) co_return;
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    postSpin =
        Engine::Get().GetAssets().Instantiate(_SpinResultPrefab.name, manager ? manager->Owner() : Owner()->Parent());
    // Just the reply is passed, with no auto-spin flag.
    if (auto result = postSpin ? postSpin->Get<DailyBonusResultHandler>() : nullptr)
        result->SetAsset(Value(Ref<Component>(this)), Args{Value(dbInfObj)});
    // Stays last, as it destroys this object at once. It sends no LobbyReady, because the result
    // pop-up hands the lobby back when it closes.
    DeInit();
}

HV_COMPONENT(HVDailyBonusWithWheelGameHandler);

} // namespace hv
