/*
 * Drives coroutines through the phases of a frame. Start runs a task to its first wait and stores
 * it; RunPhase then walks the entries, asks IsDue about the wait each one last handed out, and
 * lets Step resume it and Arm note when the new wait began. Running out, failing, being stopped or
 * losing the owner lead to Finish, which marks the shared state done, and Sweep removes the entry
 * later. Finish and Sweep leave the coroutine of an entry in mid-step alone.
 */
#include "engine/Scheduler.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/draw/FrameProfile.h"

namespace hv {

bool Task::Resume() {
    if (Done()) return false;
    mHandle.resume();
    // The promise parked the error when the coroutine ended; rethrowing it here brings it to the
    // caller's stack, where Step logs it.
    if (auto error = mHandle.promise().error) {
        mHandle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return !mHandle.done();
}

// The inner task is an entry of its own, so its failure is logged there and marks it done; the
// outer task then simply carries on.
std::suspend_always Task::promise_type::await_transform(Task&& inner) {
    TaskHandle h;
    if (owner && Engine::Exists()) {
        h = owner->Start(std::move(inner));
    } else if (Engine::Exists()) {
        h = Engine::Get().GetScheduler().Start(nullptr, std::move(inner));
    }
    current = Yielded{Wait{Wait::Kind::Task, 0, {}, std::move(h)}, {}};
    return {};
}

Scheduler::~Scheduler() { Clear(); }

TaskHandle Scheduler::Start(Component* owner, Task task, std::string name) {
    auto state = std::make_shared<TaskState>();
    state->name = std::move(name);
    auto e = std::make_unique<Entry>();
    e->task = std::move(task);
    e->task.SetOwner(owner);
    e->state = state;
    e->ownerPtr = owner;
    if (owner) {
        e->owner = owner->Handle();
        e->hasOwner = true;
    }
    e->startFrame = mClock.Frame();
    // Entries are held by pointer, so this reference survives mEntries growing when the first step
    // starts more tasks.
    Entry& ref = *e;
    mEntries.push_back(std::move(e));
    Step(ref);
    return TaskHandle(state);
}

// A task that stops itself is still running, so it just gets the flag here, and Step finishes it
// once Resume returns.
void Scheduler::Stop(const TaskHandle& h) {
    if (h.State()) h.State()->stopped = true;
    for (auto& e : mEntries)
        if (e->state == h.State() && !e->running) Finish(*e);
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : mEntries)
        if (e->ownerPtr == owner && e->hasOwner) {
            e->state->stopped = true;
            if (!e->running) Finish(*e);
        }
}

void Scheduler::StopNamed(const Component* owner, const std::string& name) {
    for (auto& e : mEntries)
        if (e->ownerPtr == owner && e->state->name == name) {
            e->state->stopped = true;
            if (!e->running) Finish(*e);
        }
}

// Deadlines are absolute: Seconds(0.5) armed at time 10 is due from 10.5.
void Scheduler::Arm(Entry& e) {
    e.startFrame = mClock.Frame();
    const auto& y = e.task.Current();
    if (!y.wait) return;
    if (y.wait->kind == Wait::Kind::Seconds) e.deadline = mClock.Time() + y.wait->seconds;
    if (y.wait->kind == Wait::Kind::RealSeconds) e.deadline = mClock.RealSinceStart() + y.wait->seconds;
}

bool Scheduler::IsDue(Entry& e, Phase phase) const {
    const auto& y = e.task.Current();
    // A frame wait armed in frame 7 is due from frame 8, so a task cannot loop within one frame.
    bool later = mClock.Frame() > e.startFrame;
    if (!y.wait) return phase == Phase::Frame && later;
    switch (y.wait->kind) {
    case Wait::Kind::Frame:
        return phase == Phase::Frame && later;
    case Wait::Kind::Seconds:
        return phase == Phase::Frame && later && mClock.Time() >= e.deadline - 1e-9;
    case Wait::Kind::RealSeconds:
        return phase == Phase::Frame && later && mClock.RealSinceStart() >= e.deadline - 1e-9;
    // No frame check, so a wait armed in the Frame phase ends in the same frame.
    case Wait::Kind::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case Wait::Kind::Fixed:
        return phase == Phase::Fixed && later;
    case Wait::Kind::Until:
        return phase == Phase::Frame && later && (!y.wait->until || y.wait->until());
    case Wait::Kind::Task:
        return phase == Phase::Frame && y.wait->task.IsDone();
    }
    return false;
}

void Scheduler::Step(Entry& e) {
    if (e.state->done) return;
    if (e.state->stopped || (e.hasOwner && !handles::Alive(e.owner))) return Finish(e);
    e.running = true;
    // Counts nested steps, so that a RunPhase called from inside a task does not sweep.
    ++mDepth;
    bool more = false;
    profile::Scope scope(e.ownerPtr ? &typeid(*e.ownerPtr) : nullptr, "task", e.state->name);
    try {
        more = e.task.Resume();
    } catch (const std::exception& ex) {
        LogError("task", "'{}' task failed: {}", e.hasOwner && handles::Alive(e.owner) ? e.ownerPtr->Name() : "?",
                 ex.what());
    } catch (...) {
        LogError("task", "task failed with an unknown exception");
    }
    --mDepth;
    e.running = false;
    if (!more || e.state->stopped) return Finish(e);
    Arm(e);
}

void Scheduler::Finish(Entry& e) {
    if (e.state->done) return;
    // Set before the coroutine is destroyed, so a local's destructor that stops this task again
    // finds nothing to do.
    e.state->done = true;
    if (!e.running) e.task = Task(); // frees the frame now; a running task is freed by the sweep
}

void Scheduler::RunPhase(Phase phase) {
    // Tasks started during this pass wait for the next one; they already ran their first step.
    size_t count = mEntries.size();
    for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
        Entry& e = *mEntries[i];
        if (e.state->done) continue;
        if (e.hasOwner && !handles::Alive(e.owner)) {
            Finish(e);
            continue;
        }
        if (IsDue(e, phase)) Step(e);
    }
    if (mDepth == 0) Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(mEntries, [](const std::unique_ptr<Entry>& e) { return e->state->done && !e->running; });
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (auto& e : mEntries)
        n += !e->state->done;
    return n;
}

void Scheduler::Clear() {
    // Handles outlive the entries, and this is how they learn that their tasks ended.
    for (auto& e : mEntries)
        e->state->done = true;
    mEntries.clear();
}

} // namespace hv
