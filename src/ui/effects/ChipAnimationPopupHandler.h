#pragma once
// A pop-up that shows a chip animation and closes itself after five seconds, telling its listener.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class ChipAnimationPopupHandler : public Component {
public:
    static constexpr float kCloseSeconds = 5;
    static void Describe(Class<ChipAnimationPopupHandler>& c);
    Callback<> animationListner;
    void PlayAnim();

private:
    Task CloseLater();
};

} // namespace hv
