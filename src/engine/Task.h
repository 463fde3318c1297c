#pragma once
// Task: a coroutine owned by a component. It runs to its first wait inside the call that starts it, is resumed by
// the scheduler in start order, ends with its owner (destroyed or deactivated), and may end itself with co_return.
//
//   Task Blink() { while (true) { co_await Seconds(0.5); Toggle(); } }
//   Start(Blink());
//
// Waits: NextFrame(), Seconds(s) (scaled time), RealSeconds(s), EndOfFrame(), FixedStep(), Until(predicate),
// a TaskHandle (another task's end), or another Task (started on the same owner, then awaited).
// `co_yield value` hands a Value to whoever steps the task by hand (result-bearing wrappers); the scheduler treats
// such an item as a wait of one frame. Parameters are taken by value; coroutine lambdas must not capture.
#include "base/Value.h"
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace hv {

class Component;

/// Shared state of a started task, kept by its handle after the task is gone.
struct TaskState {
    bool done = false;    // ended: ran out, failed, stopped or its owner went away
    bool stopped = false; // asked to stop
    std::string name;
};

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : mState(std::move(s)) {}
    bool IsDone() const { return !mState || mState->done; }
    bool IsRunning() const { return !IsDone(); }
    explicit operator bool() const { return bool(mState); }
    const std::shared_ptr<TaskState>& State() const { return mState; }
    bool operator==(const TaskHandle& o) const { return mState == o.mState; }

private:
    std::shared_ptr<TaskState> mState;
};

struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, Fixed, Until, Task };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> until;
    TaskHandle task;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double s) { return {Wait::Kind::Seconds, s, {}, {}}; }
inline Wait RealSeconds(double s) { return {Wait::Kind::RealSeconds, s, {}, {}}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}, {}}; }
inline Wait FixedStep() { return {Wait::Kind::Fixed, 0, {}, {}}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition), {}}; }

/// What a task handed out when it last paused: a wait, a value, or nothing (a wait of one frame).
struct Yielded {
    std::optional<Wait> wait;
    Value value;
};

class Task {
public:
    struct promise_type {
        Yielded current;
        std::exception_ptr error;
        Component* owner = nullptr; // set by the scheduler before the first step

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(Value v) {
            current = Yielded{std::nullopt, std::move(v)};
            return {};
        }
        std::suspend_always await_transform(Wait w) {
            current = Yielded{std::move(w), {}};
            return {};
        }
        std::suspend_always await_transform(TaskHandle h) {
            current = Yielded{Wait{Wait::Kind::Task, 0, {}, std::move(h)}, {}};
            return {};
        }
        std::suspend_always await_transform(Task&& inner); // starts `inner` on the same owner and waits for it
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    /// Runs one step. False once the task has run out. A failure inside the task is raised here.
    bool Resume();
    bool Done() const { return !mHandle || mHandle.done(); }
    const Yielded& Current() const { return mHandle.promise().current; }
    void SetOwner(Component* owner) {
        if (mHandle) mHandle.promise().owner = owner;
    }
    explicit operator bool() const { return bool(mHandle); }

private:
    explicit Task(Handle h) : mHandle(h) {}
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }
    Handle mHandle;
};

} // namespace hv
