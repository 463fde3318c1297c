#pragma once
// The meter animator that moves the liquid's height. A fill eases over AnimationTime; a lower percentage while
// nothing runs means a new count has started: the meter tops up, drains in 3 s with the refill sound while the
// gold coin shows, and fills again to the new count.
#include "slots/tournament/CharmsAbstractHandler.h"

namespace hv {

class CharmMeterSpritehandler final : public CharmsAbstractHandler {
public:
    static constexpr float kDrainSeconds = 3;
    static void Describe(Class<CharmMeterSpritehandler>& c);

    void AnimateCharms(float percentage) override;
    void UpdateCharms() override;

private:
    Ref<CharmsMeterObj> InactiveMeter() const;
    void CoinRotate(bool gold, const Ref<CharmsMeterObj>& meter);
    void SetFill(const Ref<CharmsMeterObj>& meter, float percentage);
    Task CheckAnimationStateTransition(float p);
    Task FillCharms(Ref<CharmsMeterObj> meter, float fillPercentage, bool sound, float time);
};

} // namespace hv
