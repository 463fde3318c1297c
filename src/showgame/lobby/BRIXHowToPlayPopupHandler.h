#pragma once
// How to play the show: a pop-up whose pages swipe by themselves; its close takes this pop-up alone away.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class BRIXHowToPlayPopupHandler final : public Component {
public:
    static void Describe(Class<BRIXHowToPlayPopupHandler>& c);
    void OnClickClose();
};

} // namespace hv
