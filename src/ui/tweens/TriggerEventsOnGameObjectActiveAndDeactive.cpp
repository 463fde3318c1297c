/*
 * Counts the listeners of both events once, in the first creation or enabling callback, and uses
 * those counts to decide whether showing or hiding the object raises the event at all.
 */
#include "ui/tweens/TriggerEventsOnGameObjectActiveAndDeactive.h"

namespace hv {

void TriggerEventsOnGameObjectActiveAndDeactive::Describe(Class<TriggerEventsOnGameObjectActiveAndDeactive>& c) {
    c.Field("_OnEnableEvent", &TriggerEventsOnGameObjectActiveAndDeactive::_OnEnableEvent);
    c.Field("_OnDisbleEvent", &TriggerEventsOnGameObjectActiveAndDeactive::_OnDisbleEvent);
}
HV_COMPONENT(TriggerEventsOnGameObjectActiveAndDeactive);

// The template's listeners are all there when the component is created; code adds its own later.
void TriggerEventsOnGameObjectActiveAndDeactive::CountBound() {
    // A second count would take in listeners added by code, and those alone could then raise the
    // event.
    if (mCounted) return;
    mCounted = true;
    mBoundOnEnable = _OnEnableEvent.Count();
    mBoundOnDisable = _OnDisbleEvent.Count();
}

void TriggerEventsOnGameObjectActiveAndDeactive::OnCreated() { CountBound(); }

void TriggerEventsOnGameObjectActiveAndDeactive::OnEnabled() {
    // Makes sure the counts exist even if this runs before OnCreated; otherwise it returns at
    // once.
    CountBound();
    if (mBoundOnEnable > 0) _OnEnableEvent.Invoke();
}

void TriggerEventsOnGameObjectActiveAndDeactive::OnDisabled() {
    if (mBoundOnDisable > 0) _OnDisbleEvent.Invoke();
}

} // namespace hv
