/*
 * Connects one control to the onboarding by passing its key to OnBoardManager's static methods.
 * Creation subscribes to the broadcast keys, makes sure a manager exists and measures the control;
 * the first frame, a broadcast or a direct request then goes through Report. Closing travels the
 * other way with the key alone, and nothing about the mark itself is kept here.
 */
#include "lobby/onboard/ComponentStateListener.h"
#include "app/core/BroadcastManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "lobby/onboard/OnBoardManager.h"
#include <algorithm>

namespace hv {

void ComponentStateListener::Describe(Class<ComponentStateListener>& c) {
    c.Field("key", &ComponentStateListener::key);
    c.Field("notifiyComponentReadyStateOn", &ComponentStateListener::notifiyComponentReadyStateOn);
    c.Field("triggerOnBoardOnReady", &ComponentStateListener::triggerOnBoardOnReady);
    c.Field("closeAfterAction", &ComponentStateListener::closeAfterAction);
    c.Field("broadcastKeys", &ComponentStateListener::broadcastKeys);
    c.Method("OnClick", &ComponentStateListener::OnClick);
}

void ComponentStateListener::OnCreated() {
    LogInfo("OnBoard", "anchor {} under {}", Owner()->Name(), Owner()->Parent() ? Owner()->Parent()->Name() : "-");
    if (!broadcastKeys.empty()) BroadcastManager::AddListener(Ref<Component>(this), broadcastKeys);
    OnBoardManager::Init();
    // Measured once, with fractions dropped (120.8 becomes 120), so a later resize does not change
    // what Report sends.
    const Vec2 size = Owner()->Size();
    mComponentWidth = static_cast<int>(size.x);
    mComponentHeight = static_cast<int>(size.y);
}

void ComponentStateListener::Listen(std::vector<BroadcastKeys> keys) {
    // The old keys must be unsubscribed before the list is replaced, since the list is the record
    // of what was registered. An empty new list leaves the anchor without a subscription.
    if (!broadcastKeys.empty()) BroadcastManager::RemoveListener(broadcastKeys, Ref<Component>(this));
    broadcastKeys = std::move(keys);
    if (!broadcastKeys.empty()) BroadcastManager::AddListener(Ref<Component>(this), broadcastKeys);
}

void ComponentStateListener::OnFirstFrame() {
    if (notifiyComponentReadyStateOn == ComponentReadyState::Start) Report();
}

void ComponentStateListener::OnDestroyed() {
    if (!broadcastKeys.empty()) BroadcastManager::RemoveListener(broadcastKeys, Ref<Component>(this));
}

void ComponentStateListener::Ready() {
    // On a Start anchor this does nothing, so a broadcast does not report it a second time.
    if (notifiyComponentReadyStateOn == ComponentReadyState::Custom) Report();
}

void ComponentStateListener::NotifyReadyRequest() { Report(); }

void ComponentStateListener::Report() {
    // With triggerOnBoardOnReady false the manager still records the anchor, but this report does
    // not itself ask for the mark.
    OnBoardManager::ComponentReady(key, mComponentWidth, mComponentHeight, triggerOnBoardOnReady, Owner()->Self());
}

void ComponentStateListener::Complete() { OnBoardManager::OnBoardCloseRequest(key); }

void ComponentStateListener::OnClick() {
    LogInfo("OnBoard", "anchor {} tapped, closes its mark: {}", Owner()->Name(), closeAfterAction);
    if (closeAfterAction) OnBoardManager::OnBoardCloseRequest(key);
}

void ComponentStateListener::BroadcastMessage(BroadcastKeys k, const std::optional<Args>& datas) {
    if (std::find(broadcastKeys.begin(), broadcastKeys.end(), k) == broadcastKeys.end()) return;
    // Only a first item that is true means ready.
    if (datas && datas->Size() > 0 && (*datas)[0].Get<bool>() && *(*datas)[0].Get<bool>()) Ready();
}

void ComponentStateComplete(const Object& object) {
    if (auto anchor = object.Get<ComponentStateListener>()) anchor->Complete();
}

HV_COMPONENT(ComponentStateListener);

} // namespace hv
