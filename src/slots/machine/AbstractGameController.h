#pragma once
// The controller of a game scene. The scene manager hands it the game-load answer; the other steps are for games
// that need them.
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class AbstractGameController : public Component {
public:
    static void Describe(Class<AbstractGameController>& c) {}
    virtual void LoadGame(Value sceneData) = 0;
    virtual void GameEvents(Value gameEvents) = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void DeInit() = 0;
};

} // namespace hv
