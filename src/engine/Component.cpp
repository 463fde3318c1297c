/*
 * Switches a component on and off and ties its tasks to it as their owner. Steps run through
 * World::Guard, while tasks go to the engine's scheduler. Both depend on the object being active
 * in its hierarchy.
 */
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hv {

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled || mDestroyed) return;
    mEnabled = enabled;
    // Under an inactive object only the flag changes; no step runs here.
    if (!mObject || !mObject->ActiveInHierarchy()) return;
    if (enabled) {
        if (!mCreated) {
            mCreated = true;
            World::Guard(this, "OnCreated", [this] { OnCreated(); });
        }
        // Set before OnEnabled runs, so a component that disables itself inside that step still
        // gets its OnDisabled.
        mEnabledRun = true;
        Engine::Get().GetWorld().Enqueue(this);
        World::Guard(this, "OnEnabled", [this] { OnEnabled(); });
    } else if (mEnabledRun) {
        mEnabledRun = false;
        World::Guard(this, "OnDisabled", [this] { OnDisabled(); });
    }
    Engine::Get().GetWorld().MarkDirty();
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && !mDestroyed && mObject && mObject->ActiveInHierarchy();
}

TaskHandle Component::Start(Task task, std::string name) {
    // A refused task never reaches the scheduler; the caller still gets a handle that carries the
    // name.
    if (mDestroyed || !mObject || !mObject->ActiveInHierarchy()) {
        LogWarning("task", "'{}' cannot start a task while inactive", mObject ? mObject->Name() : "?");
        return TaskHandle(std::make_shared<TaskState>(TaskState{true, true, std::move(name)}));
    }
    return Engine::Get().GetScheduler().Start(this, std::move(task), std::move(name));
}

void Component::StopTask(const TaskHandle& task) {
    // Engine::Get throws without an engine, so stopping late in teardown does nothing instead.
    if (Engine::Exists()) Engine::Get().GetScheduler().Stop(task);
}

void Component::StopTasks() {
    if (Engine::Exists()) Engine::Get().GetScheduler().StopAll(this);
}

void Component::StopTasks(const std::string& name) {
    if (Engine::Exists()) Engine::Get().GetScheduler().StopNamed(this, name);
}

} // namespace hv
