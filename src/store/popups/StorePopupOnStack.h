#pragma once
// Puts a store pop-up (the store, the payment sheet, the thank-you, an offer) on the scene's pop-up stack while it is
// shown, so that the scene makes room for it (a web game's page steps aside) and the back key closes it the way its
// own close does (the pop-up's PopupTurnedOff).
#include "app/nav/ZentSceneManager.h"

namespace hv {

class StorePopupOnStack final : public ZentSceneManager::PopupManager {
public:
    static void Describe(Class<StorePopupOnStack>& c);
    void OnClickBackListener() override;
};

} // namespace hv
