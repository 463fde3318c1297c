#pragma once
// The lobby's header bar: chip balance, player name, level and tier, and the store and menu buttons. It listens to
// the bus for balance changes: ChipBalance (a WalletData) and HourlyBonus ([from, from, balance text]), which rolls
// the balance and flies chips from `from` (a canvas position) to the chip icon.
#include "app/core/AssetParser.h"
#include "app/core/IBroadcastListner.h"
#include "slots/machine/AbstractGameHeaderHandler.h"
#include <memory>
#include <string>

namespace hv {

class AbstractUserBalanceHandler;
class Button;
class Label;
class ProgressBar;
struct AnimateBalance;

class SlotGameHeaderHandler final : public AssetParser, public IBroadcastListner, public AbstractGameHeaderHandler {
public:
    static constexpr int kNameLimit = 12;
    static constexpr int kFlyingChips = 8;
    static constexpr double kFlightSeconds = 0.7;
    static constexpr double kChipSpacingSeconds = 0.06;
    static void Describe(Class<SlotGameHeaderHandler>& c);

    Ref<AbstractUserBalanceHandler> _ChipsBalance;
    Ref<Label> _UserName;
    Ref<Label> _LevelText;
    Ref<ProgressBar> _LevelSlider;
    Ref<Label> _LoyaltyTier;
    Ref<Object> _ChipIcon; // where flying chips land
    Ref<Button> _Store;    // a kit button: its label and tap are set here
    std::string _FlyingChip = "lobby/FlyingChip";

    Decimal ChipsBalanceInLong() const override { return mBalance; }
    void SetChipsBalance(const std::string& balance, bool animate) override;
    void SetUserName(const std::string& name) override;
    /// Level number and the progress in it, 0..100.
    void SetLevel(const std::string& level, double percent);
    void SetLoyaltyTier(const std::string& tier) override;
    /// Flies chips from a canvas position to the chip icon.
    void FlyChips(Vec2 from);

    void SetAsset(Value target, const Args& dataList) override {}
    void OnClickStore();
    void OnClickMenu();
    void OnClickProfile();
    void OnClickSearch();

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task Fly(Vec2 from, double delay);
    float mLastWalletTime = -1;
    Decimal mBalance; // the balance last set or received, as the game screens read it
};

} // namespace hv
