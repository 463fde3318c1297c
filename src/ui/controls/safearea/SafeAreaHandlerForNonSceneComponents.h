#pragma once
// Moves the panels of a pop-up or template made at run time by the safe-area insets, once, when it is created.
#include "ui/controls/safearea/SafeAreaEngine.h"

namespace hv {

class SafeAreaHandlerForNonSceneComponents : public Component {
public:
    static void Describe(Class<SafeAreaHandlerForNonSceneComponents>& c);
    std::vector<PanelToResize> panelsToResize;
    std::vector<FixedSizePanelToPosition> fixedPanelsToResize;
    void OnCreated() override;
};

} // namespace hv
