#pragma once
// Raises its template-bound events when its object is shown and hidden. Listeners that code adds run too, but only
// when the template bound at least one.
#include "engine/Registry.h"

namespace hv {

class TriggerEventsOnGameObjectActiveAndDeactive : public Component {
public:
    static void Describe(Class<TriggerEventsOnGameObjectActiveAndDeactive>& c);

    Event<> _OnEnableEvent;
    Event<> _OnDisbleEvent;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool mCounted = false;
    size_t mBoundOnEnable = 0, mBoundOnDisable = 0;
    void CountBound();
};

} // namespace hv
