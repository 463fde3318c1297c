/*
 * Looks the helper up anew on each call and passes the event on; entry is relayed to the animators
 * listed for this state, while the helper's own exit hook is an empty virtual.
 */
#include "ui/tweens/AnimatorState_Deselected.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

void AnimatorState_Deselected::Describe(Class<AnimatorState_Deselected>& c) {
    c.Method("OnStateEnter", &AnimatorState_Deselected::OnStateEnter);
    c.Method("OnStateExit", &AnimatorState_Deselected::OnStateExit);
}
HV_COMPONENT(AnimatorState_Deselected);

void AnimatorState_Deselected::OnStateEnter() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateEntered_DESELECTED();
}

void AnimatorState_Deselected::OnStateExit() {
    if (auto helper = Get<UIAnimHelper>()) helper->StatExited_DESELECTED();
}

} // namespace hv
