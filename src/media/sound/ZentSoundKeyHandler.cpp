/*
 * Registers a component whose PlaySoundOnce, callable by name, hands the configured key to the
 * shared sound manager as a one-shot; an empty key does nothing.
 */
#include "media/sound/ZentSoundKeyHandler.h"

#include "media/sound/ZentSoundManager.h"

namespace hv {

void ZentSoundKeyHandler::Describe(Class<ZentSoundKeyHandler>& c) {
    c.Field("_configFileName", &ZentSoundKeyHandler::_configFileName);
    c.Field("_soundKey", &ZentSoundKeyHandler::_soundKey);
    c.Method("PlaySoundOnce", &ZentSoundKeyHandler::PlaySoundOnce);
}
HV_COMPONENT(ZentSoundKeyHandler);

void ZentSoundKeyHandler::PlaySoundOnce() {
    if (!_soundKey.empty()) ZentSoundManager::Instance()->PlaySound(_soundKey);
}

} // namespace hv
