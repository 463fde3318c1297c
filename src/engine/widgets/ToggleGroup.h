#pragma once
/// Keeps at most one of its toggles on. Without `allowSwitchOff` a tap on the toggle that is on leaves it on.
/// Turning one on turns the others off, each firing its own change event.
#include "engine/Registry.h"
#include <vector>

namespace hv {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Class<ToggleGroup>& c);
    bool allowSwitchOff = false;
    Event<Ref<Toggle>> onChanged; // the toggle that came on, or empty when all went off

    void Register(Ref<Toggle> t);
    void Unregister(const Ref<Toggle>& t);
    /// Called by a toggle that came on.
    void NotifyOn(const Ref<Toggle>& t);
    void NotifyOff(const Ref<Toggle>& t);
    Ref<Toggle> ActiveToggle() const;
    bool AnyOn() const { return bool(ActiveToggle()); }
    void SetAllOff();
    const std::vector<Ref<Toggle>>& Toggles() const { return mToggles; }

private:
    void Prune();
    std::vector<Ref<Toggle>> mToggles;
};

} // namespace hv
