/*
 * Pointer taps and calls by name both pass through Click, which checks interactability before
 * invoking listeners.
 */
#include "engine/widgets/Button.h"

namespace hv {

void Button::Describe(Class<Button>& c) {
    c.Extends<Selectable>();
    c.Field("onClick", &Button::onClick);
    c.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

HV_COMPONENT(Button);

} // namespace hv
