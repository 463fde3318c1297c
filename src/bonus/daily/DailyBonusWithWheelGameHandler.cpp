/*
 * Runs the wheel game's pop-up from the reply to the close. SetAsset keeps the reply, starts a
 * delayed fill for the login, VIP and card parts, and hands the spin result to the wheel. The
 * wheel then drives the rest through CasinoWheelState: ready starts the spin, stopped rolls up the
 * win, collect opens the you-won pop-up with the same reply. Closing goes through DeInit, which
 * announces the lobby before it destroys the pop-up. The Parse functions at the top read the
 * grouped controls from text by member name.
 */
#include "bonus/daily/DailyBonusWithWheelGameHandler.h"
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "base/NumberFormat.h"
#include "bonus/BonusSounds.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "media/sound/SoundManager.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "ui/tweens/UILabelIncrementEffects.h"

namespace hv {

using Self = DailyBonusWithWheelGameHandler;

// Pairs a member's own name, as a string, with its accessor. The key is the C++ identifier, so
// renaming a member also changes the name that the parsed text must use.
#define HV_MEMBER(group, name) {#name, GroupFieldTraits<group>::Of(&group::name)}
void FieldTraits<Self::SpinControls>::Parse(std::string_view text, Self::SpinControls& out, FieldContext& ctx) {
    using G = Self::SpinControls;
    // Built once, on the first call, and shared by later ones. std::less<> lets the map be
    // searched with a string_view without making a std::string for each lookup.
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, lblMaxRewardCoins)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<Self::Sounds>::Parse(std::string_view text, Self::Sounds& out, FieldContext& ctx) {
    using G = Self::Sounds;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, menuDropClip), HV_MEMBER(G, wheelDownClip), HV_MEMBER(G, wheelImpactClip),
        HV_MEMBER(G, spinButtonDown), HV_MEMBER(G, clickPositive)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<Self::LoginControls>::Parse(std::string_view text, Self::LoginControls& out, FieldContext& ctx) {
    using G = Self::LoginControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblToday), HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, lblRewardDesc), HV_MEMBER(G, lblMaxDayDesc)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<Self::LoyaltyControls>::Parse(std::string_view text, Self::LoyaltyControls& out, FieldContext& ctx) {
    using G = Self::LoyaltyControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, lblVipRewardDesc)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<Self::TrellisControls>::Parse(std::string_view text, Self::TrellisControls& out, FieldContext& ctx) {
    using G = Self::TrellisControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, trellisCoins), HV_MEMBER(G, trellisCardImg), HV_MEMBER(G, loyaltyCoins),
        HV_MEMBER(G, staticCardImg)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
#undef HV_MEMBER

namespace {
constexpr float kMusicVolume = 0.2f;
// A null loader is skipped, so a template may leave either card image out.
void SetShown(const Ref<LazyLoader>& loader, bool shown) {
    if (loader) loader->Owner()->SetActive(shown);
}
void Load(const Ref<LazyLoader>& loader, const std::string& address) {
    // An empty address leaves the loader as it is instead of asking it for an image with no name.
    if (loader && !address.empty()) loader->SetAsset(Value(), Args{Value(address)});
}
void Roll(const Ref<UILabelIncrementEffects>& label, double amount) {
    if (label) label->SetValue(amount);
}
} // namespace

// dbInfObj is not registered here, because SetAsset fills it at run time.
void DailyBonusWithWheelGameHandler::Describe(Class<DailyBonusWithWheelGameHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_DailySpinInfoControls", &Self::_DailySpinInfoControls);
    c.Field("_soundComponents", &Self::_soundComponents);
    c.Field("_LoginBonusInfoControls", &Self::_LoginBonusInfoControls);
    c.Field("mWheelCasino", &Self::mWheelCasino);
    c.Field("_LoyaltyBonusInfoControls", &Self::_LoyaltyBonusInfoControls);
    c.Field("youWonPrefab", &Self::youWonPrefab);
    c.Field("_TrellisInfoControls", &Self::_TrellisInfoControls);
    c.Method("OnClickCollect", &Self::OnClickCollect);
    c.Method("OnClickClose", &Self::OnClickClose);
    c.Method("SoundWheel", &Self::SoundWheel);
    c.Method("ButtonUpClip", &Self::ButtonUpClip);
    c.Method("ButtonDownClip", &Self::ButtonDownClip);
    c.Method("ButtonClickPositive", &Self::ButtonClickPositive);
}

void DailyBonusWithWheelGameHandler::OnCreated() {
    if (auto sound = SoundManager::instance()) sound->FadeAudioRange(AudioTypes::Music, kMusicVolume);
}

// The reply is stored before the wheel gets its result, because ShowWon and OpenYouWon read
// dbInfObj when the wheel reports back. Without a wheel the three parts and the maximum are still
// filled.
void DailyBonusWithWheelGameHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto reply = item.As<DailyBonusInfo>();
        if (!reply) continue;
        dbInfObj = reply;
        Start(FillLogin(reply), "WheelGameLogin");
        Start(FillVipTier(reply), "WheelGameVip");
        Start(FillLoyaltyCard(reply), "WheelGameCard");
        const auto& spin = reply->SlotGameSpinResponse;
        if (spin) SetText(_DailySpinInfoControls.lblMaxRewardCoins, "(Max " + spin->maxWinAmt + ")");
        if (!mWheelCasino) continue;
        mWheelCasino->ShowResult(Ref<Component>(this), spin);
    }
}

// The reply is taken by value, so the coroutine's own shared_ptr keeps it alive through the wait,
// even if a later reply replaces dbInfObj.
Task DailyBonusWithWheelGameHandler::FillLogin(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kPartsWait);
    const auto& login = reply->LoginBonus;
    if (!login) co_return;
    const auto& group = _LoginBonusInfoControls;
    SetText(group.lblToday, std::to_string(login->ConsecutiveDays));
    Roll(group.lblRewardCoins, login->CoinsOffered);
    // With DefaultDays 1 the text starts with "1 DAY = ", followed by the formatted coins; a Max
    // of 30 gives "(Max 30days)" on the next label.
    SetText(group.lblRewardDesc,
            std::to_string(login->DefaultDays) + " DAY = " + GorvikUtils::ConvertWesternFormat(login->CoinsOffered));
    SetText(group.lblMaxDayDesc, "(Max " + std::to_string(login->Max) + "days)");
}

Task DailyBonusWithWheelGameHandler::FillVipTier(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kPartsWait);
    const auto& vip = reply->LoyaltyBonus;
    if (!vip) co_return;
    Roll(_LoyaltyBonusInfoControls.lblRewardCoins, vip->CoinsOffered);
    // The label spells the sum out as coins, " * " and tier; the product is not worked out, and
    // the rolling label gets the coins alone.
    SetText(_LoyaltyBonusInfoControls.lblVipRewardDesc,
            FormatShortest(vip->CoinsOffered) + " * " + FormatShortest(vip->VipTier));
}

Task DailyBonusWithWheelGameHandler::FillLoyaltyCard(std::shared_ptr<DailyBonusInfo> reply) {
    co_await Seconds(kPartsWait);
    const auto& card = reply->TrellisBonus;
    if (!card) co_return;
    const auto& group = _TrellisInfoControls;
    // A non-empty HvRank is what counts as a linked card. It picks one image and one coin label
    // together, so the two must be switched as a pair.
    const bool linked = !card->HvRank.empty();
    SetShown(group.staticCardImg, !linked);
    SetShown(group.trellisCardImg, linked);
    Load(linked ? group.trellisCardImg : group.staticCardImg, card->CardImage);
    SetText(linked ? group.trellisCoins : group.loyaltyCoins, card->CoinsOffered);
}

// Ready spins at once; Stopped rolls up the win after 1 second, and Collect opens the you-won
// pop-up after 2.5 seconds. Each wait counts from its own state, not from the other.
void DailyBonusWithWheelGameHandler::CasinoWheelState(CasinoWheelStatus state) {
    if (state == CasinoWheelStatus::Ready && mWheelCasino) mWheelCasino->StartWheel();
    if (state == CasinoWheelStatus::Stopped) Start(ShowWon(), "WheelGameWon");
    if (state == CasinoWheelStatus::Collect) Start(OpenYouWon(), "WheelGameYouWon");
}

Task DailyBonusWithWheelGameHandler::ShowWon() {
    co_await Seconds(kWonWait);
    // Checked after the wait, so the amount comes from the reply held at that moment.
    if (!_DailySpinInfoControls.lblRewardCoins || !dbInfObj || !dbInfObj->SlotGameSpinResponse) co_return;
    // A win that is no number is not shown.
    if (auto won = ParseNumber(dbInfObj->SlotGameSpinResponse->totWinAmt))
        Roll(_DailySpinInfoControls.lblRewardCoins, *won);
}

Task DailyBonusWithWheelGameHandler::OpenYouWon() {
    co_await Seconds(kYouWonWait);
    if (youWonPrefab.empty()) co_return;
    // The pop-up goes under the scene manager's object or, without one, beside this pop-up under
    // the same parent. It is not made a child of this one, which would destroy it along with this
    // pop-up.
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    Ref<Object> popup =
        Engine::Get().GetAssets().Instantiate(youWonPrefab.name, manager ? manager->Owner() : Owner()->Parent());
    // The you-won pop-up gets this component as its target and the reply as its data.
    if (auto handler = popup ? popup->Get<AssetParser>() : nullptr)
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(dbInfObj)});
}

void DailyBonusWithWheelGameHandler::OnClickCollect() {
    // The answer is just logged: no balance is read from it here. The lambda captures nothing, so
    // the answer may arrive after this pop-up is gone.
    CollectBonusRequest::CollectDailyBonus(HTTPResponseDelegate::Function([](const HTTPResponse&) {
        LogInfo("Bonus", "Collect Event Tracking Only");
    }))->SendReq();
}

void DailyBonusWithWheelGameHandler::OnClickClose() { Start(CloseLater(), "WheelGameClose"); }

// The half second keeps the pop-up up for a moment after the click; the sound loop is stopped
// before DeInit destroys the object.
Task DailyBonusWithWheelGameHandler::CloseLater() {
    co_await Seconds(0.5);
    if (auto sound = SoundManager::instance()) sound->StopLoop();
    DeInit();
}

void DailyBonusWithWheelGameHandler::DeInit() {
    // With the card link confirmed, LobbyReady is not sent from here.
    if (!TrellisCardLinkPopup::isTrelliscardConfirmLinked())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    // Must stay last: the owner is destroyed at once, and this component with it, so no member may
    // be used afterwards.
    DestroyNow(Owner());
}

void DailyBonusWithWheelGameHandler::SoundWheel() { PlayBonusSound(_soundComponents.wheelDownClip); }
// Plays the wheel's impact clip, not a button clip, despite the method's name.
void DailyBonusWithWheelGameHandler::ButtonUpClip() { PlayBonusSound(_soundComponents.wheelImpactClip); }
void DailyBonusWithWheelGameHandler::ButtonDownClip() { PlayBonusSound(_soundComponents.spinButtonDown); }
void DailyBonusWithWheelGameHandler::ButtonClickPositive() { PlayBonusSound(_soundComponents.clickPositive); }

HV_COMPONENT(DailyBonusWithWheelGameHandler);

} // namespace hv
