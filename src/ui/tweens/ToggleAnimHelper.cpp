/*
 * Finds the Toggle once, at creation, and copies its state into the animator's bool each time the
 * bound method is called; `usingWui` picks which of the two references is read.
 */
#include "ui/tweens/ToggleAnimHelper.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Toggle.h"

namespace hv {

void ToggleAnimHelper::Describe(Class<ToggleAnimHelper>& c) {
    c.Extends<UIAnimHelper>();
    c.Method("SetAnimatorBoolFromToggle", &ToggleAnimHelper::SetAnimatorBoolFromToggle);
}
HV_COMPONENT(ToggleAnimHelper);

void ToggleAnimHelper::OnCreated() {
    // Must come first, as it sets `_animator`. If it finds none it asks for this component's
    // removal, yet the lines below still run.
    UIAnimHelper::OnCreated();
    if (usingWui) _wuiToggle = Get<Toggle>();
    _toggle = Get<Toggle>();
}

void ToggleAnimHelper::SetAnimatorBoolFromToggle() {
    if (usingWui) {
        if (_wuiToggle && _animator) _animator->SetBool(selectedParameter, _wuiToggle->IsOn());
        return;
    }
    if (!_toggle || !_animator) return;
    LogDebug("anim", "Called animator toggle");
    _animator->SetBool(selectedParameter, _toggle->IsOn());
}

} // namespace hv
