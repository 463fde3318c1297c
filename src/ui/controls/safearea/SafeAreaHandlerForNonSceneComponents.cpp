/*
 * Runs the engine's two static movers over its own lists at creation, with insets measured at that
 * moment.
 */
#include "ui/controls/safearea/SafeAreaHandlerForNonSceneComponents.h"

namespace hv {

void SafeAreaHandlerForNonSceneComponents::Describe(Class<SafeAreaHandlerForNonSceneComponents>& c) {
    c.Field("panelsToResize", &SafeAreaHandlerForNonSceneComponents::panelsToResize);
    c.Field("fixedPanelsToResize", &SafeAreaHandlerForNonSceneComponents::fixedPanelsToResize);
}
HV_COMPONENT(SafeAreaHandlerForNonSceneComponents);

void SafeAreaHandlerForNonSceneComponents::OnCreated() {
    // There is no per-frame step here, so a later change of screen size does not move these panels
    // again.
    SafeInsets insets = SafeAreaEngine::FindSafeArea();
    if (!panelsToResize.empty()) SafeAreaEngine::SetPanelsToResize(panelsToResize, insets);
    if (!fixedPanelsToResize.empty())
        SafeAreaEngine::SetFixedPanelsToPositionWithRespectToSafeArea(fixedPanelsToResize, insets);
}

} // namespace hv
