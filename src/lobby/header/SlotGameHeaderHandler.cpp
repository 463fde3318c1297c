#include "lobby/header/SlotGameHeaderHandler.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/menus/SearchGameView.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/HVUserBalanceHandler.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <algorithm>

namespace hv {

namespace {
const std::vector<BroadcastKeys> kKeys{BroadcastKeys::ChipBalance, BroadcastKeys::HourlyBonus};
constexpr double kPercent = 100;
} // namespace

void SlotGameHeaderHandler::Describe(Class<SlotGameHeaderHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_ChipsBalance", &SlotGameHeaderHandler::_ChipsBalance);
    c.Field("_UserName", &SlotGameHeaderHandler::_UserName);
    c.Field("_LevelText", &SlotGameHeaderHandler::_LevelText);
    c.Field("_LevelSlider", &SlotGameHeaderHandler::_LevelSlider);
    c.Field("_LoyaltyTier", &SlotGameHeaderHandler::_LoyaltyTier);
    c.Field("_ChipIcon", &SlotGameHeaderHandler::_ChipIcon);
    c.Field("_FlyingChip", &SlotGameHeaderHandler::_FlyingChip);
    c.Field("_Store", &SlotGameHeaderHandler::_Store);
    c.Method("OnClickStore", &SlotGameHeaderHandler::OnClickStore);
    c.Method("OnClickMenu", &SlotGameHeaderHandler::OnClickMenu);
    c.Method("OnClickProfile", &SlotGameHeaderHandler::OnClickProfile);
    c.Method("OnClickSearch", &SlotGameHeaderHandler::OnClickSearch);
}

void SlotGameHeaderHandler::OnCreated() {
    BroadcastManager::AddListener(Ref<Component>(this), kKeys);
    if (_LevelSlider) _LevelSlider->SetValue(0); // until the lobby answer says
    if (!_Store) return;
    _Store->onClick.Add(Callback<>::Bind(this, &SlotGameHeaderHandler::OnClickStore));
    if (auto label = _Store->Owner()->GetInChildren<Label>(true)) label->SetKey("LOBBY_STORE");
}
void SlotGameHeaderHandler::OnDestroyed() { BroadcastManager::RemoveListener(kKeys, Ref<Component>(this)); }

void SlotGameHeaderHandler::SetChipsBalance(const std::string& balance, bool animate) {
    if (auto value = Decimal::Parse(balance)) mBalance = *value;
    if (!_ChipsBalance) return;
    auto how = std::make_shared<AnimateBalance>();
    how->PlayAnimation = animate;
    _ChipsBalance->SetValue(balance, how);
}

void SlotGameHeaderHandler::SetUserName(const std::string& name) {
    if (_UserName) _UserName->SetText(GorvikUtils::WrapText(name, kNameLimit));
}

void SlotGameHeaderHandler::SetLevel(const std::string& level, double percent) {
    if (_LevelText) _LevelText->SetText(level);
    if (_LevelSlider) _LevelSlider->SetValue(static_cast<float>(std::clamp(percent / kPercent, 0.0, 1.0)));
}

void SlotGameHeaderHandler::SetLoyaltyTier(const std::string& tier) {
    if (_LoyaltyTier) _LoyaltyTier->SetText(ToUpper(tier));
}

void SlotGameHeaderHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (!datas) return;
    if (key == BroadcastKeys::ChipBalance) {
        auto wallet = datas->FirstAs<WalletData>();
        if (!wallet || wallet->ReceivedTime <= mLastWalletTime) return; // older than the update shown
        mLastWalletTime = wallet->ReceivedTime;
        if (auto value = Decimal::Parse(wallet->Balance)) mBalance = *value;
        if (_ChipsBalance) _ChipsBalance->SetValue(wallet->Balance, wallet->AnimateInfo);
        // A reward that names where its chips take off flies them here.
        if (auto flight = datas->FirstAs<ZentAnimationProperties>()) FlyChips(flight->StartPosition);
        return;
    }
    if (key == BroadcastKeys::HourlyBonus && datas->Size() >= 3) {
        auto balance = datas->At<std::string>(2);
        if (!balance) return;
        SetChipsBalance(*balance, true);
        if (auto from = datas->At<Vec2>(0)) FlyChips(*from);
    }
}

void SlotGameHeaderHandler::FlyChips(Vec2 from) {
    if (!_ChipIcon || _FlyingChip.empty()) return;
    for (int i = 0; i < kFlyingChips; ++i)
        Start(Fly(from, i * kChipSpacingSeconds), "ChipFlight");
}

Task SlotGameHeaderHandler::Fly(Vec2 from, double delay) {
    co_await Seconds(delay);
    if (!_ChipIcon) co_return;
    // The chips fly over every pop-up: a reward's pop-up is often still open when its chips take off from it.
    Ref<Object> layer = _ChipIcon;
    if (auto scene = ZentSceneManager::LocalInstance(); scene && scene->ToastCanvas()) layer = scene->ToastCanvas();
    Ref<Object> chip = Engine::Get().GetAssets().Instantiate(_FlyingChip, layer);
    const Vec2 to = _ChipIcon->CanvasCenter();
    const Vec2 offset = from - to;
    const Vec2 bend{offset.x * 0.2f, offset.y * 0.5f - 120};
    double elapsed = 0;
    while (elapsed < kFlightSeconds && chip) {
        const float t = static_cast<float>(elapsed / kFlightSeconds);
        const float u = 1 - t;
        // A quadratic curve from the start through the bend to the icon.
        PlaceAtCanvas(*chip, to + offset * (u * u) + bend * (2 * u * t));
        co_await NextFrame();
        elapsed += Clock::kFrameSeconds;
    }
    if (chip) Destroy(chip);
}

void SlotGameHeaderHandler::OnClickStore() { NotYetAvailable("LOBBY_FEATURE_STORE"); }
void SlotGameHeaderHandler::OnClickMenu() {
    if (auto manager = ZentSceneManager::LocalInstance())
        SlotPopupConfig::Open(&SlotPopupConfig::_HamburgerMainMenu, manager->PopupCanvas());
}
void SlotGameHeaderHandler::OnClickProfile() { NotYetAvailable("LOBBY_FEATURE_PROFILE"); }
void SlotGameHeaderHandler::OnClickSearch() { SearchGameView::Open(); }

HV_COMPONENT(SlotGameHeaderHandler);

} // namespace hv
