#pragma once
// Result-bearing tasks. A wrapper runs an inner Task on a component and gives the caller a handle that captures the
// inner task's result, its failure and its end, and (in the stoppable forms) can stop it:
//
//   Task Fetch() { co_await Seconds(1); co_yield Value(true); }
//   auto job = ComponentExt::StartCoroutine<bool>(this, Fetch());
//   co_await job->mCoroutine;          // resumes when the work has ended
//   if (!job->Exception()) use(job->Value());
//
// The wrapper steps the inner task once per resumption, the first step at once. An item the inner task yields with
// co_yield whose exact type is T is the result: the work ends and the inner task is not resumed again. Waits are
// waited for; any other yielded item waits one frame. A failure of the inner task never reaches the engine: it is
// kept, and raised again by Value(). The wrapper ends with its component, and then its handle never completes.
//
// Coroutine_Stop<T> can be stopped: at its next step it ends with the default result, the inner task untouched.
// Coroutine_State<T> reports every yielded T as the latest state and runs until the inner task ends.
// Coroutine_State<T, S> is stoppable, reports each yielded S as its state and ends with a yielded T.
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include <exception>
#include <memory>
#include <utility>

namespace hv {

template <class T> class Coroutine {
public:
    virtual ~Coroutine() = default;

    T mReturnVal{};
    TaskHandle mCoroutine;
    std::exception_ptr mException;
    bool mIsProcessCompleted = false;

    /// The result; raises the captured failure instead when there is one.
    const T& Value() const {
        if (mException) std::rethrow_exception(mException);
        return mReturnVal;
    }
    std::exception_ptr Exception() const { return mException; }
    bool IsDone() const { return mIsProcessCompleted; }

protected:
    /// Steps `inner` once. False when it ended (ran out or failed); `item` is what it yielded otherwise.
    bool Step(Task& inner) {
        try {
            if (inner.Resume()) return true;
        } catch (...) {
            mException = std::current_exception();
        }
        mIsProcessCompleted = true;
        return false;
    }
    template <class U> static const U* Exact(const Task& inner) {
        auto& current = inner.Current();
        return current.wait ? nullptr : current.value.template Get<U>();
    }
    /// Ends the work with `result`.
    void Finish(T result) {
        mReturnVal = std::move(result);
        mIsProcessCompleted = true;
    }
    /// What the wrapper awaits for an item that is not its own: the inner wait, or one frame.
    static Wait PassOn(const Task& inner) {
        auto& current = inner.Current();
        return current.wait ? *current.wait : NextFrame();
    }

    static Task Run(std::shared_ptr<Coroutine> self, Task inner) {
        while (self->Step(inner)) {
            if (auto* result = Exact<T>(inner)) {
                self->Finish(*result);
                co_return;
            }
            co_await PassOn(inner);
        }
    }

    friend class ComponentExt;
};

template <class T> class Coroutine_Stop : public Coroutine<T> {
public:
    bool mDoAllowProcess = true;
    void StopProcess() { mDoAllowProcess = false; }

protected:
    static Task Run(std::shared_ptr<Coroutine_Stop> self, Task inner) {
        while (self->mDoAllowProcess) {
            if (!self->Step(inner)) co_return;
            if (auto* result = Coroutine<T>::template Exact<T>(inner)) {
                self->Finish(*result);
                co_return;
            }
            co_await Coroutine<T>::PassOn(inner);
        }
        self->Finish(T{});
    }
    friend class ComponentExt;
};

template <class T, class S = void> class Coroutine_State;

/// The one-parameter form: every yielded T becomes the latest state; it has no result.
template <class T> class Coroutine_State<T, void> : public Coroutine<T> {
public:
    /// The latest state; raises the captured failure instead when there is one.
    const T& CurrentState() const { return Coroutine<T>::Value(); }

protected:
    static Task Run(std::shared_ptr<Coroutine_State> self, Task inner) {
        while (self->Step(inner)) {
            if (auto* state = Coroutine<T>::template Exact<T>(inner)) {
                self->mReturnVal = *state;
                co_await NextFrame();
                continue;
            }
            co_await Coroutine<T>::PassOn(inner);
        }
    }
    friend class ComponentExt;
};

template <class T, class S> class Coroutine_State : public Coroutine_Stop<T> {
public:
    S mCurrentstate{};
    /// The latest state; never raises.
    const S& CurrentState() const { return mCurrentstate; }

protected:
    static Task Run(std::shared_ptr<Coroutine_State> self, Task inner) {
        while (self->mDoAllowProcess) {
            if (!self->Step(inner)) co_return;
            if (auto* state = Coroutine<T>::template Exact<S>(inner)) {
                self->mCurrentstate = *state;
                co_await NextFrame();
                continue;
            }
            if (auto* result = Coroutine<T>::template Exact<T>(inner)) {
                self->Finish(*result);
                co_return;
            }
            co_await Coroutine<T>::PassOn(inner);
        }
        self->Finish(T{});
    }
    friend class ComponentExt;
};

} // namespace hv
