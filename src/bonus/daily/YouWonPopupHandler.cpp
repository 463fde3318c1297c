/*
 * Shows the chips on offer, then collects them along two tracks that run side by side. One is the
 * request, whose answer CollectDailyBonusListener stores in chipBalance and isChipBalanceReceived;
 * the other is the timed chain from Burst to CloseBoth, which plays the effects, broadcasts the
 * stored balance and closes. The chain runs on time alone and doesn't wait for the answer.
 */
#include "bonus/daily/YouWonPopupHandler.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "bonus/BonusSounds.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/daily/BonusAnnouncements.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"
#include "media/sound/SoundManager.h"
#include "ui/tweens/UILabelIncrementEffects.h"

namespace hv {

void YouWonPopupHandler::Describe(Class<YouWonPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblRewardCoins", &YouWonPopupHandler::lblRewardCoins);
    c.Field("youWonPref", &YouWonPopupHandler::youWonPref);
    c.Field("youWonPanel", &YouWonPopupHandler::youWonPanel);
    c.Field("coinBurstClip", &YouWonPopupHandler::coinBurstClip);
    c.Field("sparklersBurst", &YouWonPopupHandler::sparklersBurst);
    c.Field("sparklersClip", &YouWonPopupHandler::sparklersClip);
    c.Field("clickPositive", &YouWonPopupHandler::clickPositive);
    c.Method("CollectBonusWithAnim", &YouWonPopupHandler::CollectBonusWithAnim);
    c.Method("PlaySoundBurst", &YouWonPopupHandler::PlaySoundBurst);
}

// The target is the component that opened the pop-up; one that isn't an AssetParser leaves parent
// null, and CloseBoth then closes this pop-up alone.
void YouWonPopupHandler::SetAsset(Value target, const Args& dataList) {
    if (auto opener = target.Get<Ref<Component>>())
        parent = Ref<AssetParser>(dynamic_cast<AssetParser*>(opener->Get()));
    for (const Value& item : dataList)
        if (auto reply = item.As<DailyBonusInfo>()) {
            dbInfObj = reply;
            if (lblRewardCoins) lblRewardCoins->SetValue(reply->ChipsOffered);
        }
    if (!sparklersBurst) return;
    sparklersBurst->Play();
    PlayBonusSound(sparklersClip);
}

void YouWonPopupHandler::CollectBonusWithAnim() {
    CollectBonusRequest::CollectDailyBonusChips(
        Callback<const HTTPResponse&>::Bind(this, &YouWonPopupHandler::CollectDailyBonusListener))
        ->SendReq();
    if (sparklersBurst) {
        sparklersBurst->Stop();
        sparklersBurst->Owner()->SetActive(false);
    }
    PlayBonusSound(clickPositive);
    Start(Burst(), "YouWonBurst");
}

void YouWonPopupHandler::PlaySoundBurst() { PlayBonusSound(coinBurstClip); }

Task YouWonPopupHandler::Burst() {
    co_await Seconds(kBurstWait);
    // The panel gates the coins, their sound and the closing task; the music fades in either way.
    if (youWonPanel) {
        if (youWonPref) youWonPref->Play();
        PlaySoundBurst();
        Start(CloseBoth(), "YouWonClose");
    }
    if (auto sound = SoundManager::instance()) sound->FadeInAudio(AudioTypes::Music);
}

Task YouWonPopupHandler::CloseBoth() {
    co_await Seconds(kCloseWait);
    // The flag is set only by a successful answer with a body, so otherwise nothing is broadcast.
    if (isChipBalanceReceived)
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of(chipBalance))});
    // DeInit destroys this pop-up's own object, so it comes last, after the final use of parent.
    if (parent) parent->DeInit();
    DeInit();
}

void YouWonPopupHandler::CollectDailyBonusListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        if (response.responseData.empty()) return;
        // A body of {"chips":{"balance":"5000"}} leaves "5000" here for CloseBoth to broadcast.
        chipBalance = Json::Parse(response.responseData)["chips"]["balance"].Text();
        isChipBalanceReceived = true;
        return;
    }
    ShowRequestFailure(response);
}

HV_COMPONENT(YouWonPopupHandler);

} // namespace hv
