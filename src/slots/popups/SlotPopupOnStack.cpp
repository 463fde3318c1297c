/*
 * Declares the component's base class and registers it with the engine.
 */
#include "slots/popups/SlotPopupOnStack.h"

namespace hv {

void SlotPopupOnStack::Describe(Class<SlotPopupOnStack>& c) { c.Extends<ZentSceneManager::PopupManager>(); }
HV_COMPONENT(SlotPopupOnStack);

} // namespace hv
