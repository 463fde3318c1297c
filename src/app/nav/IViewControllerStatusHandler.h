#pragma once
// Who asks the navigator for views, or holds it: a component or a shared object with a handler id. The navigator
// tells handlers apart by their ids only; it never compares the objects.
//
// StatusHandler is how the navigator keeps one: weakly (a component by Ref, a shared object by weak pointer), with
// the id it had, so that a holder that went away still blocks by id until it is released.
#include "app/nav/ViewControllerStatus.h"
#include "engine/Component.h"
#include <concepts>
#include <memory>
#include <string>

namespace hv {

class ViewID;

class IViewControllerStatusHandler {
public:
    virtual ~IViewControllerStatusHandler() = default;
    virtual std::string HandlerId() const = 0;
    virtual void OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID* activeView) = 0;
};

/// The handler ids the framework itself uses.
struct ViewControlHandler {
    static constexpr const char* ONBOARD_MANAGER = "OnBoardManager";
    static constexpr const char* SCENE_MANAGER = "SceneManager";
    static constexpr const char* VIEW_CONTROLLER = "ViewController";
    static constexpr const char* AUTH_SERVICE = "AuthenticationService";
    static constexpr const char* VIEW_LOADER = "LoadViewWithRequest";
};

class StatusHandler {
public:
    StatusHandler() = default;
    template <class C>
        requires std::derived_from<C, Component> && std::derived_from<C, IViewControllerStatusHandler>
    StatusHandler(C* component) : mComponent(component) {
        if (component) mId = component->HandlerId();
    }
    template <class C>
        requires std::derived_from<C, IViewControllerStatusHandler>
    StatusHandler(const std::shared_ptr<C>& object) : mObject(object) {
        if (object) mId = object->HandlerId();
    }

    /// The handler while it lives.
    IViewControllerStatusHandler* Get() const {
        if (mComponent) return dynamic_cast<IViewControllerStatusHandler*>(mComponent.Get());
        if (auto object = mObject.lock()) return object.get();
        return nullptr;
    }
    /// Whether a handler was given (alive or not).
    bool IsSet() const { return !mId.empty(); }
    const std::string& Id() const { return mId; }
    bool SameId(const StatusHandler& other) const { return IsSet() && other.IsSet() && mId == other.mId; }

private:
    Ref<Component> mComponent;
    std::weak_ptr<IViewControllerStatusHandler> mObject;
    std::string mId;
};

} // namespace hv
