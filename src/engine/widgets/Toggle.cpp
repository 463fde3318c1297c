/*
 * Holds an on/off value, shows it through two marks and keeps it in step with an optional group.
 * Taps and setters meet in Set, which updates value and marks, then the group, then listeners.
 */
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

namespace hv {

void Toggle::Describe(Class<Toggle>& c) {
    c.Extends<Selectable>();
    c.Field("isOn", &Toggle::isOn);
    c.Field("group", &Toggle::group);
    c.Field("checkmark", &Toggle::checkmark);
    c.Field("offMark", &Toggle::offMark);
    c.Field("onValueChanged", &Toggle::onValueChanged);
    c.Method("SetIsOn", &Toggle::SetIsOn);
    c.Method("Tap", &Toggle::Tap);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    if (group) group->Register(this);
    // Set does nothing for an unchanged value, so the starting marks are put right here.
    ShowMarks();
}

void Toggle::OnDestroyed() {
    if (group) group->Unregister(this);
}

void Toggle::SetGroup(Ref<ToggleGroup> g) {
    if (group == g) return;
    if (group) group->Unregister(this);
    group = g;
    if (group) group->Register(this);
}

void Toggle::Tap() {
    if (!IsInteractable()) return;
    // Binds taps only: SetIsOn from code can still turn the last toggle off.
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Silences this toggle's event alone; others that the group turns off still fire theirs, as does
// the group's onChanged.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    // Stored before the group is told, so that the others, going off, find one still on and no
    // empty onChanged is sent.
    isOn = on;
    ShowMarks();
    // The others go off first, so that listeners of this one see the group settled.
    if (group) {
        if (on)
            group->NotifyOn(this);
        else
            group->NotifyOff(this);
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMarks() {
    if (checkmark) checkmark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

HV_COMPONENT(Toggle);

} // namespace hv
