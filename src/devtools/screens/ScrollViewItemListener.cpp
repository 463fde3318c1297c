#include "devtools/screens/ScrollViewItemListener.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace hv {

HV_COMPONENT(ScrollViewItemListener);

void ScrollViewItemListener::Describe(Class<ScrollViewItemListener>& c) {
    c.Field("inputField", &ScrollViewItemListener::inputField);
    c.Field("infoTitle", &ScrollViewItemListener::infoTitle);
    c.Field("checkBoxToggle", &ScrollViewItemListener::checkBoxToggle);
    c.Field("itemInstance", &ScrollViewItemListener::itemInstance);
    c.Field("isChecked", &ScrollViewItemListener::isChecked);
    c.Method("OnCheckChanged", &ScrollViewItemListener::OnCheckChanged);
}

void ScrollViewItemListener::OnCreated() {
    if (!checkBoxToggle) return;
    checkBoxToggle->onValueChanged.Add(Callback<bool>::Bind(this, &ScrollViewItemListener::OnCheckChanged));
    OnCheckChanged(checkBoxToggle->IsOn());
}

void ScrollViewItemListener::OnCheckChanged(bool on) {
    isChecked = on;
    if (on) GorvikUtils::Log("checked");
}

} // namespace hv
