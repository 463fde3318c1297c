/*
 * Passes entry on to the helper, which relays it to the animators listed for this state; the exit
 * hook is empty and not virtual, so a helper subclass cannot override it.
 */
#include "ui/tweens/AnimatorState_Disabled.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

void AnimatorState_Disabled::Describe(Class<AnimatorState_Disabled>& c) {
    c.Method("OnStateEnter", &AnimatorState_Disabled::OnStateEnter);
    c.Method("OnStateExit", &AnimatorState_Disabled::OnStateExit);
}
HV_COMPONENT(AnimatorState_Disabled);

void AnimatorState_Disabled::OnStateEnter() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateEntered_DISABLED();
}

void AnimatorState_Disabled::OnStateExit() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateExited_DISABLED();
}

} // namespace hv
