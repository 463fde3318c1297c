#pragma once
// A component: behaviour attached to a scene object.
//
// Steps are virtual functions; an override replaces the base's step (call the base yourself if you want it).
//   OnCreated      once, when the object is first active (at once inside Instantiate for an active template),
//                  with template fields already set
//   OnEnabled      each time the component becomes active and enabled
//   OnFirstFrame   once, before its first OnFrame (later than OnCreated and any SetAsset in the same frame)
//   OnFrame, OnLateFrame, OnFixed, OnEndOfFrame   every frame while active and enabled; only components that
//                  override them are called
//   OnDisabled     when it stops being active and enabled (also before OnDestroyed)
//   OnDestroyed    once, when destruction takes effect
//   OnAppPause, OnAppFocus   the window lost or regained focus
// An exception ends the step that threw it and is logged with the object's name.
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include <string>

namespace hv {

class ClassInfo;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    Object& Obj() const { return *mObject; }
    Ref<Object> Owner() const { return mObject; }
    const std::string& Name() const { return mObject->Name(); }
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// The registered class of this component, if it has one.
    const ClassInfo* Info() const { return mClass; }

    // Tasks owned by this component.
    TaskHandle Start(Task task, std::string name = {});
    void StopTask(const TaskHandle& task);
    void StopTasks();
    void StopTasks(const std::string& name);

    template <class T> Ref<T> Get() const { return mObject->Get<T>(); }

    // Steps.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { mSkip |= kSkipFrame; }
    virtual void OnLateFrame() { mSkip |= kSkipLate; }
    virtual void OnFixed() { mSkip |= kSkipFixed; }
    virtual void OnEndOfFrame() { mSkip |= kSkipEnd; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}

private:
    friend class Object;
    friend class World;
    friend class ClassInfo;
    static constexpr int kSkipFrame = 1, kSkipLate = 2, kSkipFixed = 4, kSkipEnd = 8;

    Object* mObject = nullptr;
    const ClassInfo* mClass = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mEnabledRun = false; // OnEnabled ran and OnDisabled has not
    bool mDestroyed = false;
    bool mQueued = false; // in the world's step lists
    int mSkip = 0;
    int mListed = 0; // which step lists hold it
};

} // namespace hv
