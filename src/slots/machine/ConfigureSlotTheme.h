#pragma once
// The theme settings of one reel machine, set in its scene. The latest one created is ConfigureSlotTheme::Instance,
// through which the play field and the reels read it; it stops being the instance when it goes.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "slots/machine/SpinSpeedInfo.h"

namespace hv {

class ConfigureSlotTheme final : public Component {
public:
    static void Describe(Class<ConfigureSlotTheme>& c);
    static Ref<ConfigureSlotTheme> Instance;
    /// Clears Instance when it is `theme`.
    static void Destroy(const Ref<ConfigureSlotTheme>& theme);

    int reelCount = 0;
    float startDelayBetweenReels = 0;
    /// Above the start delays of all reels: a reel not started yet counts as stopped.
    float reelStopDelay = 0;
    float stopDelayBetweenReels = 0;
    float animationDelayBetweenPaylines = 0;
    bool useStaticPaylines = false;
    SpinSpeed spinSpeed = SpinSpeed::Medium;
    float defaultSpinSpeed = 0;
    float defaultAnticipateWaitSeconds = 0;
    bool isBonus = false;
    bool isEnabledSpinRecoil = false;

    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace hv
