/*
 * Hands the template's `sound` to SlotNeighbours unlooped, so an empty name stays silent and a
 * hook can catch it.
 */
#include "slots/machine/SlotSoundOnEnable.h"

#include "slots/machine/SlotNeighbours.h"

namespace hv {

void SlotSoundOnEnable::Describe(Class<SlotSoundOnEnable>& c) { c.Field("sound", &SlotSoundOnEnable::sound); }
HV_COMPONENT(SlotSoundOnEnable);

void SlotSoundOnEnable::OnEnabled() { SlotNeighbours::Get().PlaySound(sound, false); }

} // namespace hv
