#pragma once
// One row of the instance switcher: a title and either a text field or a checkbox. It only notes in the debug log
// when its checkbox is on; the switcher reads and fills it.
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class InputField;
class Label;
class Toggle;

class ScrollViewItemListener final : public Component {
public:
    static void Describe(Class<ScrollViewItemListener>& c);

    Ref<InputField> inputField;
    Ref<Label> infoTitle;
    Ref<Toggle> checkBoxToggle;
    std::vector<std::string> itemInstance;
    bool isChecked = false;

    void OnCreated() override;
    void OnCheckChanged(bool on);
};

} // namespace hv
