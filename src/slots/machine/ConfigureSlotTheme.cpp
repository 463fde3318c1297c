/*
 * Registers the theme's settings under their field names and keeps the shared Instance in step
 * with the component's creation and destruction. ReelHandler checks Instance for null and then
 * runs at medium speed, without anticipation wait or recoil.
 */
#include "slots/machine/ConfigureSlotTheme.h"

namespace hv {

Ref<ConfigureSlotTheme> ConfigureSlotTheme::Instance;

void ConfigureSlotTheme::Describe(Class<ConfigureSlotTheme>& c) {
    c.Field("reelCount", &ConfigureSlotTheme::reelCount);
    c.Field("startDelayBetweenReels", &ConfigureSlotTheme::startDelayBetweenReels);
    c.Field("reelStopDelay", &ConfigureSlotTheme::reelStopDelay);
    c.Field("stopDelayBetweenReels", &ConfigureSlotTheme::stopDelayBetweenReels);
    c.Field("animationDelayBetweenPaylines", &ConfigureSlotTheme::animationDelayBetweenPaylines);
    c.Field("useStaticPaylines", &ConfigureSlotTheme::useStaticPaylines);
    c.Field("spinSpeed", &ConfigureSlotTheme::spinSpeed);
    c.Field("defaultSpinSpeed", &ConfigureSlotTheme::defaultSpinSpeed);
    c.Field("defaultAnticipateWaitSeconds", &ConfigureSlotTheme::defaultAnticipateWaitSeconds);
    c.Field("isBonus", &ConfigureSlotTheme::isBonus);
    c.Field("isEnabledSpinRecoil", &ConfigureSlotTheme::isEnabledSpinRecoil);
}
HV_COMPONENT(ConfigureSlotTheme);

void ConfigureSlotTheme::Destroy(const Ref<ConfigureSlotTheme>& theme) {
    // The comparison matters when a new theme is created before the old one goes: the old one must
    // not clear its successor. An earlier theme is not restored.
    if (Instance == theme) Instance = nullptr;
}

void ConfigureSlotTheme::OnCreated() { Instance = this; }
void ConfigureSlotTheme::OnDestroyed() { Destroy(this); }

} // namespace hv
