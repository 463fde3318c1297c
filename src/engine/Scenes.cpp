/*
 * Switches the world from one scene to another, either at once or spread over several frames. Load
 * parses first, then clears the world, instantiates the new roots and raises its events. LoadAsync
 * just queues an operation; Update moves it one stage a call, from reading through preparation to
 * that same Load, and drops it when done. Callers follow it through the shared SceneLoad.
 */
#include "engine/Scenes.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/draw/FrameProfile.h"
#include <filesystem>

namespace hv {

namespace {
constexpr float kPreparingProgress = 0.5f;
constexpr float kHeldProgress = 0.9f;
} // namespace

Scenes::Scenes(Assets& assets, World& world) : mAssets(assets), mWorld(world) {}

bool Scenes::Exists(const std::string& name) const {
    return std::filesystem::exists(mAssets.PathOf("scenes/" + name + ".xml"));
}

void Scenes::Load(const std::string& name) {
    auto scene = mAssets.Scene(name); // parse before anything is torn down
    if (scene->element != "Scene") throw AssetError(scene->file + ":1: a scene's root is <Scene>");
    // A copy, since mCurrent is overwritten before onActiveChanged needs the old name. It is empty
    // on the first load, which therefore raises no onUnloaded.
    std::string old = mCurrent;
    mWorld.ClearScene();
    if (!old.empty()) onUnloaded.Invoke(old);
    mCurrent = name;
    for (auto& child : scene->children)
        mAssets.Instantiate(child, nullptr);
    onLoaded.Invoke(name);
    onActiveChanged.Invoke(old, name);
    mWorld.MarkDirty();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->name = name;
    mPending.push_back(op);
    return op;
}

void Scenes::Update() {
    profile::Scope scope("scene_loading");
    // Iterates over a copy, because a preparer or scene listener may call LoadAsync and grow
    // mPending. Such a load gets its first stage in the next Update.
    auto pending = mPending;
    for (auto& op : pending) {
        if (op->isDone) continue;
        if (op->prepare) {
            bool more = false;
            try {
                more = op->prepare();
            } catch (const std::exception& e) {
                LogWarning("scene", "preparing scene '{}' stopped: {}", op->name, e.what());
            }
            // A step that threw leaves more false, so the load goes on to 0.9 all the same.
            if (!more) {
                op->prepare = nullptr;
                op->progress = kHeldProgress;
            }
            continue;
        }
        if (op->progress < kHeldProgress) {
            try {
                auto scene = mAssets.Scene(op->name); // the reading happens here, a frame before activation
                if (mPreparer) op->prepare = mPreparer(*scene);
                op->progress = op->prepare ? kPreparingProgress : kHeldProgress;
            } catch (const std::exception& e) {
                LogError("scene", "cannot load scene '{}': {}", op->name, e.what());
                op->failed = true;
                op->isDone = true;
            }
            continue;
        }
        if (!op->allowActivation) continue;
        try {
            Load(op->name);
        } catch (const std::exception& e) {
            LogError("scene", "cannot activate scene '{}': {}", op->name, e.what());
            op->failed = true;
        } catch (...) { // a scene listener may throw anything; the frame goes on
            LogError("scene", "cannot activate scene '{}'", op->name);
            op->failed = true;
        }
        // Set on failure too, so whoever waits for isDone must look at failed as well.
        op->progress = 1;
        op->isDone = true;
    }
    std::erase_if(mPending, [](auto& op) { return op->isDone; });
}

} // namespace hv
