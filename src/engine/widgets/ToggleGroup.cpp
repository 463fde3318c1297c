/*
 * Keeps its registered toggles exclusive by reacting to their reports. With A on, turning B on
 * makes NotifyOn switch A off; A's NotifyOff finds B on and stays silent, then onChanged fires
 * once with B.
 */
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Toggle.h"
#include <algorithm>

namespace hv {

void ToggleGroup::Describe(Class<ToggleGroup>& c) {
    c.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    c.Field("onChanged", &ToggleGroup::onChanged);
    c.Method("SetAllOff", &ToggleGroup::SetAllOff);
}

void ToggleGroup::Prune() {
    std::erase_if(mToggles, [](const Ref<Toggle>& t) { return !t; });
}

void ToggleGroup::Register(Ref<Toggle> t) {
    Prune();
    if (std::find(mToggles.begin(), mToggles.end(), t) != mToggles.end()) return;
    // A second toggle that starts on gives way to the one already on.
    if (t->IsOn() && AnyOn()) t->SetIsOnWithoutNotify(false);
    mToggles.push_back(t);
}

// Removing the toggle that is on fires no onChanged.
void ToggleGroup::Unregister(const Ref<Toggle>& t) {
    std::erase_if(mToggles, [&](const Ref<Toggle>& x) { return !x || x == t; });
}

void ToggleGroup::NotifyOn(const Ref<Toggle>& t) {
    // Works on a copy, because listeners may add or remove toggles during the loop.
    auto toggles = mToggles;
    for (auto& other : toggles)
        if (other && other != t && other->IsOn()) other->SetIsOn(false);
    onChanged.Invoke(t);
}

void ToggleGroup::NotifyOff(const Ref<Toggle>&) {
    if (!AnyOn()) onChanged.Invoke(nullptr);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (auto& t : mToggles)
        if (t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    auto toggles = mToggles;
    for (auto& t : toggles)
        if (t) t->SetIsOn(false);
}

HV_COMPONENT(ToggleGroup);

} // namespace hv
