/*
 * Publishes PlayerVolume as the override in UserProperty on creation and resets it to 0 on
 * destruction; the field is read only once.
 */
#include "media/sound/PlayerVolumeControl.h"

#include "app/core/UserProperty.h"

namespace hv {

void PlayerVolumeControl::Describe(Class<PlayerVolumeControl>& c) {
    c.Field("PlayerVolume", &PlayerVolumeControl::PlayerVolume);
}
HV_COMPONENT(PlayerVolumeControl);

void PlayerVolumeControl::OnCreated() { UserProperty::PlayerVolumeOverride = PlayerVolume; }
void PlayerVolumeControl::OnDestroyed() { UserProperty::PlayerVolumeOverride = 0; }

} // namespace hv
