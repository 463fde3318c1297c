/*
 * Passes the entry into and exit from an animator state on to the UIAnimHelper found through Get;
 * without such a helper both calls do nothing.
 */
#include "ui/tweens/AnimatorState_Attention.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

void AnimatorState_Attention::Describe(Class<AnimatorState_Attention>& c) {
    c.Method("OnStateEnter", &AnimatorState_Attention::OnStateEnter);
    c.Method("OnStateExit", &AnimatorState_Attention::OnStateExit);
}
HV_COMPONENT(AnimatorState_Attention);

void AnimatorState_Attention::OnStateEnter() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateEntered_ATTENTION();
}

void AnimatorState_Attention::OnStateExit() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateExited_ATTENTION();
}

} // namespace hv
