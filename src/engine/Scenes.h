#pragma once
// Scenes by name from assets/scenes/NAME.xml: <Scene> with root objects as children. Loading a scene destroys
// every root that is not persistent, then instantiates the new roots. An asynchronous load reads the scene, does the
// preparer's work a piece a frame (progress 0.5), stops at 0.9 until activation is allowed, then activates in one
// frame and reports done.
#include "engine/Callback.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Assets;
class World;
struct AssetNode;

struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    bool failed = false;
    std::function<bool()> prepare; // the preparer's step for this load, while work is left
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
    /// Work for a scene before it activates, so that its first frame does not do it all at once: given the parsed
    /// scene, gives a step that does a piece of the work each time it is called and answers whether any is left.
    /// A step that throws ends the preparation, not the load.
    using Preparer = std::function<std::function<bool()>(const AssetNode& scene)>;
    void SetPreparer(Preparer preparer) { mPreparer = std::move(preparer); }

    Event<const std::string&> onLoaded;
    Event<const std::string&> onUnloaded;
    Event<const std::string&, const std::string&> onActiveChanged; // old, new

private:
    Assets& mAssets;
    World& mWorld;
    Preparer mPreparer;
    std::string mCurrent;
    std::vector<std::shared_ptr<SceneLoad>> mPending;
};

} // namespace hv
