/*
 * Reads the toggle on the same object at each change and applies its state, either as a tint or by
 * showing one of two objects.
 */
#include "ui/controls/SwitchToggle.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"

namespace hv {

void SwitchToggle::Describe(Class<SwitchToggle>& c) {
    c.Field("deactiveImage", &SwitchToggle::deactiveImage);
    c.Field("errorColor", &SwitchToggle::errorColor);
    c.Field("activeColor", &SwitchToggle::activeColor);
    c.Field("activeGo", &SwitchToggle::activeGo);
    c.Field("deactiveGo", &SwitchToggle::deactiveGo);
    c.Method("OnChangeValue", &SwitchToggle::OnChangeValue);
    c.Method("OnChangeToggleGo", &SwitchToggle::OnChangeToggleGo);
}
HV_COMPONENT(SwitchToggle);

// An object without a toggle counts as off.
bool SwitchToggle::IsOn() const {
    auto toggle = Get<Toggle>();
    return toggle && toggle->IsOn();
}

void SwitchToggle::OnChangeValue() {
    if (deactiveImage) deactiveImage->SetColor(IsOn() ? activeColor : errorColor);
}

void SwitchToggle::OnChangeToggleGo() {
    // One reading serves both objects, so they get opposite states; either may be missing.
    bool on = IsOn();
    if (activeGo) activeGo->SetActive(on);
    if (deactiveGo) deactiveGo->SetActive(!on);
}

} // namespace hv
