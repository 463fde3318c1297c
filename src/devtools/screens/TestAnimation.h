#pragma once
// A test scene for the header's balance flight: when asked, it tells the header that 25,000,000 chips were
// collected on top of the player's balance (0 when that is not a number), flying from `startPosition`.
#include "engine/Registry.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

class TestAnimation final : public Component, public IZentAnimationCallback {
public:
    static constexpr int64_t kExtraChips = 25'000'000;
    static void Describe(Class<TestAnimation>& c);

    bool startAnimation = false;
    Ref<Object> startPosition;
    ZtAnimationKeys _ChipCoinAnimationKey = ZtAnimationKeys::Default;

    /// The balance the header is sent: the player's plus kExtraChips.
    static std::string NextBalance();
    void OnFrame() override;
    void OnClickStart() { startAnimation = true; }
    void ZentAnimationComplete() override;
    void ZentAnimationPreComplete() override;
};

} // namespace hv
