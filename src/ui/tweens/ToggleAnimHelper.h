#pragma once
// An animator helper that mirrors the Toggle on its object into the bool "selected"; bind the toggle's change to
// SetAnimatorBoolFromToggle.
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

class Toggle;

class ToggleAnimHelper : public UIAnimHelper {
public:
    static inline const std::string selectedParameter = "selected";
    static void Describe(Class<ToggleAnimHelper>& c);

    Ref<Toggle> _toggle;
    Ref<Toggle> _wuiToggle;

    void OnCreated() override;
    void SetAnimatorBoolFromToggle();
};

} // namespace hv
