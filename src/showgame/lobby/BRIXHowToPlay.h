#pragma once
// How to play the show: the carousel page's button that opens the instructions, and the instructions' pop-up,
// whose pages swipe by themselves. Each press opens a pop-up of its own; each closes alone.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class BRIXHowToPlayItemHandler final : public Component {
public:
    static void Describe(Class<BRIXHowToPlayItemHandler>& c);
    void OnclickFullInstruction();
};

class BRIXHowToPlayPopupHandler final : public Component {
public:
    static void Describe(Class<BRIXHowToPlayPopupHandler>& c);
    void OnClickClose();
};

} // namespace hv
