#pragma once
// The engine of one client process: clock, tasks, world, scenes, assets and the platform services.
// Exactly one exists while the client (or a test) runs; components reach it through Engine::Get().
#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include <memory>
#include <string>

namespace hv {

class IWindow;
class IRenderer;
class Assets;
class Scenes;
class Texts;
class Ui;

class Engine {
public:
    explicit Engine(const std::string& assetRoot);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    Clock& GetClock() { return mClock; }
    Scheduler& GetScheduler() { return mScheduler; }
    World& GetWorld() { return mWorld; }
    Assets& GetAssets() { return *mAssets; }
    Scenes& GetScenes() { return *mScenes; }
    Texts& GetTexts() { return *mTexts; }
    Ui& GetUi() { return *mUi; }

    /// One frame of logic: input, steps, tasks, layout and drawing (when a renderer is set), end of frame.
    void Tick();
    /// Frames until `done` answers true or `maxFrames` have run. Returns whether it became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    void RunFrames(int frames);
    bool QuitRequested() const { return mQuit; }
    void RequestQuit() { mQuit = true; }

private:
    static Engine* sCurrent;
    Clock mClock;
    Scheduler mScheduler;
    World mWorld;
    std::unique_ptr<Assets> mAssets;
    std::unique_ptr<Scenes> mScenes;
    std::unique_ptr<Texts> mTexts;
    std::unique_ptr<Ui> mUi;
    bool mQuit = false;
};

} // namespace hv
