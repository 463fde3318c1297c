/*
 * Passes the back key to the pop-up on the same object as PopupTurnedOff; without an AssetParser
 * there, nothing happens.
 */
#include "store/popups/StorePopupOnStack.h"
#include "app/core/AssetParser.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(StorePopupOnStack);

void StorePopupOnStack::Describe(Class<StorePopupOnStack>& c) { c.Extends<ZentSceneManager::PopupManager>(); }

void StorePopupOnStack::OnClickBackListener() {
    if (auto popup = Owner()->Get<AssetParser>()) popup->PopupTurnedOff();
}

} // namespace hv
