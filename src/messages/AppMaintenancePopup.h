#pragma once
// The parts of the maintenance pop-up's template that its handler fills: two icons, the close and OK buttons and
// the description.
#include "engine/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace hv {

class AppMaintenancePopup : public Component {
public:
    static void Describe(Class<AppMaintenancePopup>& c);

    Ref<Image> Icon1;
    Ref<Image> Icon2;
    Ref<Button> btnClose;
    Ref<Button> btnOk;
    Ref<Label> labDescription;
};

} // namespace hv
