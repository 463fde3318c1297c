#pragma once
// A control that takes part in the coach marks: it reports its key and size to the onboarding manager once it is
// ready. A Start anchor is ready on its first frame; a Custom one when told (Ready), for instance by a true
// broadcast of one of its keys (the menu rows wait for LobbyReady). Complete, or a tap with closeAfterAction, closes
// the coach mark of its key and moves on.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

enum class ComponentReadyState { Start = 0, Custom = 1 };

class ComponentStateListener final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<ComponentStateListener>& c);

    int key = 0;
    ComponentReadyState notifiyComponentReadyStateOn = ComponentReadyState::Start;
    bool triggerOnBoardOnReady = true;
    bool closeAfterAction = false;
    std::vector<BroadcastKeys> broadcastKeys;
    int mComponentWidth = 0, mComponentHeight = 0;

    void Ready();
    void Complete();
    void OnClick();
    /// Reports ready whatever the ready state.
    void NotifyReadyRequest();
    /// Keys are given after creation by code that adds an anchor (the menu rows): registers them.
    void Listen(std::vector<BroadcastKeys> keys);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Report();
};

/// Closes the coach mark of the anchor on this object, if it has one (a feature that finished the step itself).
void ComponentStateComplete(const Object& object);

} // namespace hv
