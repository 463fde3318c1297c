#pragma once
// The show lobby's how-to-play page: its button opens the full instructions, a pop-up of their own each press.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class BRIXHowToPlayItemHandler final : public Component {
public:
    static void Describe(Class<BRIXHowToPlayItemHandler>& c);
    void OnclickFullInstruction();
};

} // namespace hv
