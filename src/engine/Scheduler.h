#pragma once
// Runs every task of the client, in start order, once per phase of a frame.
#include "engine/Handle.h"
#include "engine/Task.h"
#include <deque>
#include <memory>
#include <vector>

namespace hv {

class Clock;

class Scheduler {
public:
    enum class Phase { Fixed, Frame, EndOfFrame };

    explicit Scheduler(Clock& clock) : mClock(clock) {}
    ~Scheduler();

    /// Runs `task` to its first wait now, then keeps it. `owner` may be null for engine-level tasks.
    TaskHandle Start(Component* owner, Task task, std::string name = {});
    void Stop(const TaskHandle& h);
    void StopAll(const Component* owner);
    void StopNamed(const Component* owner, const std::string& name);
    void RunPhase(Phase phase);
    size_t Count() const;
    void Clear();

private:
    struct Entry {
        Task task;
        HandleId owner;
        bool hasOwner = false;
        Component* ownerPtr = nullptr;
        std::shared_ptr<TaskState> state;
        uint64_t startFrame = 0;
        double deadline = 0;
        bool running = false;
    };
    void Arm(Entry& e);
    bool IsDue(Entry& e, Phase phase) const;
    void Step(Entry& e);
    void Finish(Entry& e);
    void Sweep();

    Clock& mClock;
    std::deque<std::unique_ptr<Entry>> mEntries;
    int mDepth = 0;
};

} // namespace hv
