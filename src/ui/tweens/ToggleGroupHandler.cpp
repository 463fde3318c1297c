/*
 * Gathers the toggles below its object into the shared list on creation, and later picks from that
 * list by number.
 */
#include "ui/tweens/ToggleGroupHandler.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

namespace hv {

void ToggleGroupHandler::Describe(Class<ToggleGroupHandler>& c) {
    c.Method("EnableToggleItem", &ToggleGroupHandler::EnableItem);
}
HV_COMPONENT(ToggleGroupHandler);

void ToggleGroupHandler::OnCreated() {
    toggleGroupInstance = Get<ToggleGroup>();
    // Without a group the shared list stays as another handler filled it.
    if (!toggleGroupInstance) return;
    toggles.clear();
    Obj().GetAllInChildren<Toggle>(toggles);
}

Ref<Toggle> ToggleGroupHandler::EnableToggleItem(int Id) {
    // Numbers start at 1: with three toggles, 3 reads index 2, while 0 and 4 return nothing.
    if (toggles.empty() || Id < 1 || Id > static_cast<int>(toggles.size())) return nullptr;
    auto toggle = toggles[static_cast<size_t>(Id - 1)];
    if (!toggle) return nullptr;
    toggle->SetIsOn(true);
    return toggle;
}

} // namespace hv
