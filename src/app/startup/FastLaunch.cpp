/*
 * Hands over to kNextScene through the engine's scenes and keeps no state.
 */
#include "app/startup/FastLaunch.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hv {

HV_COMPONENT(FastLaunch);

void FastLaunch::OnFirstFrame() { Engine::Get().GetScenes().Load(kNextScene); }

} // namespace hv
