/*
 * Passes kNextScene to the engine's scenes and keeps no state.
 */
#include "app/startup/HVLoader.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hv {

HV_COMPONENT(HVLoader);

void HVLoader::OnFirstFrame() { Engine::Get().GetScenes().Load(kNextScene); }

} // namespace hv
