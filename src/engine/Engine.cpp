/*
 * Builds the services, publishes the one current engine and drives them frame by frame. Tick fixes
 * the order: clock, input, scenes, fixed steps, frame steps, drawing, end of frame. Component
 * steps run before the scheduler's tasks in the fixed and frame phases, but after them at the end
 * of the frame.
 */
#include "engine/Engine.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/platform/Window.h"

namespace hv {

Engine* Engine::sCurrent = nullptr;

Engine::Engine(const std::string& assetRoot) : mScheduler(mClock), mWorld(mScheduler) {
    if (sCurrent) throw std::logic_error("only one engine at a time");
    // Published before the services are built, so code they run can already call Get.
    sCurrent = this;
    mAssets = std::make_unique<Assets>(assetRoot);
    mTexts = std::make_unique<Texts>(assetRoot + "/text");
    mScenes = std::make_unique<Scenes>(*mAssets, mWorld);
    mUi = std::make_unique<Ui>();
}

Engine::~Engine() {
    // Objects first (their destroy steps may still use the engine), then tasks.
    mWorld.DestroyAll();
    mScheduler.Clear();
    // Members are destroyed after this body, when Exists already answers false.
    sCurrent = nullptr;
}

Engine& Engine::Get() {
    if (!sCurrent) throw std::logic_error("no engine");
    return *sCurrent;
}

bool Engine::Exists() { return sCurrent != nullptr; }

void Engine::Tick() {
    mClock.BeginFrame();
    if (IWindow* w = mUi->Window()) {
        std::vector<InputEvent> events;
        w->PollEvents(events);
        for (auto& e : events)
            mUi->HandleEvent(e);
    }
    mScenes->Update();
    mWorld.RunFixed();
    mScheduler.RunPhase(Scheduler::Phase::Fixed);
    mWorld.RunFirstFrames();
    mWorld.RunFrame();
    mScheduler.RunPhase(Scheduler::Phase::Frame);
    mWorld.RunLateFrame();
    // Drawn after the late steps, so what they move shows in the same frame.
    mUi->Draw();
    mScheduler.RunPhase(Scheduler::Phase::EndOfFrame);
    mWorld.RunEndOfFrame();
}

// Tests before each frame and once after the last, so maxFrames of 0 only asks and runs no frame.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick();
    }
    return done();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Tick();
}

} // namespace hv
