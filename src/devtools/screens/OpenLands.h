#pragma once
// Launcher buttons of a landscape developer scene: each loads a developer scene by its build index (see
// DeveloperScreen::kBuildIndexScenes).
#include "engine/Registry.h"

namespace hv {

class OpenLands final : public Component {
public:
    static void Describe(Class<OpenLands>& c);
    void Openn();
    void OpennHVSlots();
    void OpennQMXSlots();
    void OpenWebViewPortrait();
};

} // namespace hv
