/*
 * A task started on the first frame waits for that frame's end, enables the target unless it is
 * already active, and then destroys this component, even without a target.
 */
#include "ui/effects/PostRenderNotifier.h"

namespace hv {

void PostRenderNotifier::Describe(Class<PostRenderNotifier>& c) {
    c.Field("_BehaviourToActivate", &PostRenderNotifier::_BehaviourToActivate);
}
HV_COMPONENT(PostRenderNotifier);

void PostRenderNotifier::OnFirstFrame() { Start(AfterFirstDraw(), "notify"); }

Task PostRenderNotifier::AfterFirstDraw() {
    co_await EndOfFrame();
    if (_BehaviourToActivate && !_BehaviourToActivate->IsActiveAndEnabled()) _BehaviourToActivate->SetEnabled(true);
    Destroy(Ref<Component>(this));
}

} // namespace hv
