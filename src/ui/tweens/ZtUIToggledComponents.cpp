/*
 * Turns a toggle's value change into showing and hiding two lists of objects.
 */
#include "ui/tweens/ZtUIToggledComponents.h"
#include "engine/widgets/Toggle.h"

namespace hv {

void ZtUIToggledComponents::Describe(Class<ZtUIToggledComponents>& c) {
    c.Field("Activate", &ZtUIToggledComponents::Activate);
    c.Field("DeActivate", &ZtUIToggledComponents::DeActivate);
    c.Method("OnToggleChanged", &ZtUIToggledComponents::OnToggleChanged);
}
HV_COMPONENT(ZtUIToggledComponents);

void ZtUIToggledComponents::OnCreated() {
    // This only subscribes: the toggle's starting state is not applied to the lists.
    if (auto toggle = Get<Toggle>())
        toggle->onValueChanged.Add(Callback<bool>::Bind(this, &ZtUIToggledComponents::OnToggleChanged));
}

void ZtUIToggledComponents::OnToggleChanged(bool on) {
    for (auto& o : Activate)
        if (o) o->SetActive(on);
    if (!on) return;
    // Runs after the first list, so an object in both lists ends up hidden.
    for (auto& o : DeActivate)
        if (o) o->SetActive(false);
}

} // namespace hv
