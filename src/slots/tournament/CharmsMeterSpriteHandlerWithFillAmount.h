#pragma once
// The meter animator that works in fractions and shows them as the liquid picture's fill amount. A fill eases
// over AnimationTime; a lower value while nothing runs means a new count has started: the "earn" caption fades in,
// the meter tops up, drains in half the time and fills again to the new count, and the "use" caption returns. The
// use caption's tween shows it when played forwards, the earn caption's hides it.
#include "slots/tournament/CharmsAbstractHandler.h"

namespace hv {

class CharmsMeterSpriteHandlerWithFillAmount final : public CharmsAbstractHandler {
public:
    static constexpr float kEarnCaptionSeconds = 0.5f;
    static constexpr float kUpdateTimeShare = 0.25f;
    static void Describe(Class<CharmsMeterSpriteHandlerWithFillAmount>& c);

    /// `percentage` in 0..100; shown as a fraction.
    void AnimateCharms(float percentage) override;
    void UpdateCharms() override;

private:
    // The current percentage is kept as a fraction, 0..1.
    Task CheckAnimationStateTransition(float fraction);
    Task FillCharms(Ref<CharmsMeterObj> meter, float fillFraction, float time);
    Task ShowEarnText(Ref<CharmsMeterObj> meter, bool isShowEarnTxt);
};

} // namespace hv
