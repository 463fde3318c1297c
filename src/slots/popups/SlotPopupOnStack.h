#pragma once
// Puts a slot screen's own pop-up (rules, leaving a tournament, a provider's instructions) on the scene's pop-up
// stack while it is shown, so that the scene makes room for it (a web game's page steps aside) and the back key
// closes it.
#include "app/nav/ZentSceneManager.h"

namespace hv {

class SlotPopupOnStack final : public ZentSceneManager::PopupManager {
public:
    static void Describe(Class<SlotPopupOnStack>& c);
    void OnClickBackListener() override { ClosePopup(); }
};

} // namespace hv
