// The lifetime rules: destroying oneself from a step, a task, a click and a callback; answers after the target
// has gone; a scene change under a running task.
#include "engine/Callback.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/platform/Window.h"
#include "support/EngineFixture.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace hv {
namespace {

// Pins down how objects, components, tasks and callbacks end, by recording each step as text and
// comparing the record. Probe and ClickBox write through Trace into the vector that gTrace points
// to, which belongs to the running LifetimeTest. Destroy lets the calling code finish and takes
// effect by the end of the frame, while DestroyNow detaches at once. The last tests throw from
// input handlers and count the logged errors while the loop goes on.
std::vector<std::string>* gTrace = nullptr;
void Trace(const std::string& s) {
    // The pointer is null outside a test's own span, and steps that run then are dropped.
    if (gTrace) gTrace->push_back(s);
}

// Puts the object's name before each step, as in "A:created", so one record can serve several
// objects.
class Probe : public Component {
public:
    bool destroyInFrame = false;
    int frames = 0;
    void OnCreated() override { Trace(Name() + ":created"); }
    void OnEnabled() override { Trace(Name() + ":enabled"); }
    void OnFirstFrame() override { Trace(Name() + ":first"); }
    void OnFrame() override {
        ++frames;
        if (destroyInFrame) {
            Destroy(Owner());
            Trace(Name() + ":after-destroy"); // code goes on after a deferred destroy
        }
    }
    void OnDisabled() override { Trace(Name() + ":disabled"); }
    void OnDestroyed() override { Trace(Name() + ":destroyed"); }
    void Ping(int v) { Trace(Name() + ":ping" + std::to_string(v)); }
    // After Destroy the task runs on to its next wait. The owner is gone before that wait ends, so
    // the last line must not be reached.
    Task DieLater() {
        co_await Seconds(0.5);
        Destroy(Owner());
        Trace(Name() + ":task-after-destroy");
        co_await NextFrame();
        Trace(Name() + ":never");
    }
};

class ClickBox : public Graphic, public IPointerHandler {
public:
    int clicks = 0;
    void Draw(DrawContext&) override {}
    void OnClick(const PointerEvent&) override {
        ++clicks;
        // The handler's own object goes away here; what follows calls only a free function and
        // touches no member.
        DestroyNow(Owner());
        Trace("clicked");
    }
};

class LifetimeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace = &trace;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that components destroyed there do not
        // write into the trace.
        gTrace = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> trace;
};

TEST_F(LifetimeTest, StepsRunInOrderAndDestroyInOwnStepIsDeferred) {
    auto o = W().Create("A");
    auto p = o->Add<Probe>();
    EXPECT_EQ(trace, (std::vector<std::string>{"A:created", "A:enabled"})); // at once, inside Add
    Frames(1);
    EXPECT_EQ(trace.back(), "A:first");
    p->destroyInFrame = true;
    Frames(1);
    EXPECT_FALSE(o);
    EXPECT_FALSE(p);
    // The last three entries show the order: the step finishes first, then come disabled and
    // destroyed. There are enough entries to step back three, since created, enabled and first
    // came before.
    std::vector<std::string> tail(trace.end() - 3, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"A:after-destroy", "A:disabled", "A:destroyed"}));
    // Reading through a dead reference throws instead of touching freed memory; testing it as a
    // bool, as above, does not throw.
    EXPECT_THROW((void)p->frames, DeadReference);
    Frames(2); // nothing runs on the dead component
    EXPECT_EQ(trace.back(), "A:destroyed");
}

TEST_F(LifetimeTest, TaskThatDestroysItsOwnerEndsWithIt) {
    auto o = W().Create("T");
    auto p = o->Add<Probe>();
    auto h = p->Start(p->DieLater());
    EXPECT_TRUE(h.IsRunning());
    // The task waits 0.5 seconds, about 30 frames at 60 a second, so the limit of 120 is reached
    // only if the destroy fails.
    E().RunUntil([&] { return !o; }, 120);
    EXPECT_FALSE(o);
    Frames(3);
    // The handle may outlive its task and then reads as done; the scheduler keeps no entry for it.
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "T:task-after-destroy"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "T:never"), 0);
    EXPECT_EQ(E().GetScheduler().Count(), 0u);
}

TEST_F(LifetimeTest, CallbackAfterTargetIsGoneDoesNothing) {
    auto o = W().Create("C");
    auto p = o->Add<Probe>();
    // Binding does not keep the component alive, which is why IsAlive can turn false further down.
    auto cb = Callback<int>::Bind(p.Get(), &Probe::Ping);
    Event<int> ev;
    ev.Add(cb);
    ev.Add(cb);
    ev.Remove(cb); // equal by target and method: both go
    EXPECT_TRUE(ev.Empty());
    ev.Add(cb);
    ev.Invoke(1);
    EXPECT_EQ(trace.back(), "C:ping1");
    Destroy(o);
    Frames(1);
    EXPECT_FALSE(cb.IsAlive());
    // The event still holds the callback, and invoking it passes over the dead target.
    ev.Invoke(2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "C:ping2"), 0);
}

TEST_F(LifetimeTest, ClickThatDestroysItsButtonAtOnce) {
    E().GetUi().SetScreenPixels({1334, 750});
    auto canvasObj = W().Create("Canvas");
    canvasObj->Add<Canvas>();
    auto box = W().Create("Box", canvasObj);
    box->SetSize({200, 100});
    box->Add<ClickBox>();
    Frames(1);
    // The point is the middle of the 1334 by 750 screen, where the unplaced box lies.
    InputEvent down{InputEvent::Type::PointerDown, {667, 375}};
    InputEvent up{InputEvent::Type::PointerUp, {667, 375}};
    E().GetUi().HandleEvent(down);
    E().GetUi().HandleEvent(up);
    // The click runs inside the handling of the release, so it is in the record before another
    // frame passes.
    EXPECT_EQ(trace.back(), "clicked");
    EXPECT_FALSE(box);
    EXPECT_EQ(canvasObj->ChildCount(), 0u); // detached at once
    E().GetUi().HandleEvent(down);          // a second tap finds nothing and harms nothing
    E().GetUi().HandleEvent(up);
    Frames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "clicked"), 1);
}

TEST_F(LifetimeTest, DeactivationRunsDisabledAndEndsTasksReactivationEnablesAgain) {
    auto o = W().Create("D");
    auto p = o->Add<Probe>();
    auto h = p->Start(p->DieLater());
    o->SetActive(false);
    EXPECT_EQ(trace.back(), "D:disabled");
    // The task was still in its first wait and ends with the deactivation itself, with no frame in
    // between.
    EXPECT_TRUE(h.IsDone());
    o->SetActive(true);
    EXPECT_EQ(trace.back(), "D:enabled");
    // Showing the object again repeats enabled but not created, which runs once in a component's
    // life.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "D:created"), 1);
}

TEST_F(LifetimeTest, HiddenObjectIsCreatedAtItsFirstShowing) {
    auto parent = W().Create("P");
    // The parent is hidden before the child exists, so Add runs no step on the probe; under a
    // visible parent it would run created and enabled at once.
    parent->SetActive(false);
    auto child = W().Create("H", parent);
    child->Add<Probe>();
    EXPECT_TRUE(trace.empty());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"H:created", "H:enabled"}));
}

TEST_F(LifetimeTest, PersistentObjectsSurviveASceneChangeOthersAreDestroyedWithTheirTasks) {
    auto keep = W().Create("Keep");
    keep->MakePersistent();
    auto gone = W().Create("Gone");
    auto p = gone->Add<Probe>();
    auto h = p->Start(p->DieLater());
    // Takes effect at once: the checks below follow without a frame.
    W().ClearScene();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(h.IsDone());
    // A full second is longer than the task's wait of 0.5, so a task that had survived would have
    // left its mark by now.
    Frames(60);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Gone:task-after-destroy"), 0);
}

} // namespace
} // namespace hv

namespace hv {
namespace {

class ThrowingBox : public Graphic, public IPointerHandler {
public:
    void Draw(DrawContext&) override {}
    void OnClick(const PointerEvent&) override { throw std::runtime_error("click failed"); }
};

TEST_F(LifetimeTest, AClickHandlerThatThrowsIsLoggedAndTheGameGoesOn) {
    allowErrors = true;
    E().GetUi().SetScreenPixels({1334, 750});
    auto canvasObj = W().Create("Canvas");
    canvasObj->Add<Canvas>();
    auto box = W().Create("Box", canvasObj);
    box->Add<ThrowingBox>();
    Frames(1);
    InputEvent down{InputEvent::Type::PointerDown, {667, 375}};
    InputEvent up{InputEvent::Type::PointerUp, {667, 375}};
    EXPECT_NO_THROW(E().GetUi().HandleEvent(down));
    EXPECT_NO_THROW(E().GetUi().HandleEvent(up));
    // Only the release raises an error, since the click is delivered then and not on the press.
    EXPECT_EQ(log::ErrorCount(), 1);
    Frames(1);
    EXPECT_TRUE(box);
}

TEST_F(LifetimeTest, KeyListenersThatThrowAreLoggedAndTheLoopGoesOn) {
    allowErrors = true;
    int backs = 0;
    // The listener counts before it throws, so two calls prove that it stays attached after its
    // first failure.
    E().GetUi().onBack.Add(Callback<>::Function([&] {
        ++backs;
        throw std::runtime_error("back failed");
    }));
    // Throws an int, so a handler that caught only std::exception would let it through.
    E().GetUi().onKey.Add(Callback<const std::string&>::Function([](const std::string&) { throw 7; }));
    InputEvent back{InputEvent::Type::KeyDown, {}};
    back.key = "Escape";
    InputEvent other{InputEvent::Type::KeyDown, {}};
    other.key = "a";
    EXPECT_NO_THROW(E().GetUi().HandleEvent(back));
    EXPECT_NO_THROW(E().GetUi().HandleEvent(other));
    EXPECT_NO_THROW(E().GetUi().HandleEvent(back));
    EXPECT_EQ(backs, 2);
    // Two from the Escape presses and one from the other key.
    EXPECT_EQ(log::ErrorCount(), 3);
}

} // namespace
} // namespace hv
