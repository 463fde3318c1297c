#include "account/settings/LoopingEffect.h"
#include "engine/Engine.h"
#include "media/sound/SoundManager.h"

namespace hv {

void StopLoopingEffect() {
    if (Engine::Get().GetWorld().FindRoot(SoundManager::kObjectName)) SoundManager::instance()->StopLoop();
}

} // namespace hv
