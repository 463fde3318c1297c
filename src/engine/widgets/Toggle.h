#pragma once
/// An on/off control. Its change event fires whenever the value changes, also when code sets it (use
/// SetIsOnWithoutNotify to set up a screen quietly). `checkmark` is shown while on.
#include "engine/widgets/Selectable.h"

namespace hv {

class ToggleGroup;

class Toggle : public Selectable {
public:
    static void Describe(Class<Toggle>& c);
    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> checkmark;
    Ref<Object> offMark; // shown while off, if given
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(Ref<ToggleGroup> g);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClick(const PointerEvent&) override { Tap(); }
    /// What a tap does: flips the value, unless the group keeps it on.
    void Tap();

private:
    void Set(bool on, bool notify);
    void ShowMarks();
};

} // namespace hv
