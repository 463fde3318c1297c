/*
 * Passes both events to virtual hooks of the helper: entry is relayed to the animators listed for
 * this state, and leaving does nothing unless a helper subclass overrides the exit hook.
 */
#include "ui/tweens/AnimatorState_Selected.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

void AnimatorState_Selected::Describe(Class<AnimatorState_Selected>& c) {
    c.Method("OnStateEnter", &AnimatorState_Selected::OnStateEnter);
    c.Method("OnStateExit", &AnimatorState_Selected::OnStateExit);
}
HV_COMPONENT(AnimatorState_Selected);

void AnimatorState_Selected::OnStateEnter() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateEntered_SELECTED();
}

void AnimatorState_Selected::OnStateExit() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateExited_SELECTED();
}

} // namespace hv
