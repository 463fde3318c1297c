#pragma once
// Switches a component on once the first frame with this object has been drawn, then removes itself: work that
// must wait until something is on screen.
#include "engine/Registry.h"

namespace hv {

class PostRenderNotifier : public Component {
public:
    static void Describe(Class<PostRenderNotifier>& c);
    Ref<Component> _BehaviourToActivate;
    void OnFirstFrame() override;

private:
    Task AfterFirstDraw();
};

} // namespace hv
