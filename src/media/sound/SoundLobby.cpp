/*
 * Asks the shared SoundManager for a music fade-in on creation.
 */
#include "media/sound/SoundLobby.h"

#include "media/sound/SoundManager.h"

namespace hv {

HV_COMPONENT(SoundLobby);

void SoundLobby::OnCreated() { SoundManager::instance()->FadeInAudio(AudioTypes::Music); }

} // namespace hv
