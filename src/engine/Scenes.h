#pragma once
// Scenes by name from assets/scenes/NAME.xml: <Scene> with root objects as children. Loading a scene destroys
// every root that is not persistent, then instantiates the new roots. An asynchronous load prepares over frames,
// stops at 0.9 until activation is allowed, then activates in one frame and reports done.
#include "engine/Callback.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Assets;
class World;

struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    bool failed = false;
};

class Scenes {
public:
    Scenes(Assets& assets, World& world);
    /// Loads now. Throws AssetError for a broken or missing scene (the old scene is gone by then).
    void Load(const std::string& name);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    const std::string& Current() const { return mCurrent; }
    bool Exists(const std::string& name) const;
    /// Advances asynchronous loads; called by the engine at the start of each frame.
    void Update();

    Event<const std::string&> onLoaded;
    Event<const std::string&> onUnloaded;
    Event<const std::string&, const std::string&> onActiveChanged; // old, new

private:
    Assets& mAssets;
    World& mWorld;
    std::string mCurrent;
    std::vector<std::shared_ptr<SceneLoad>> mPending;
};

} // namespace hv
