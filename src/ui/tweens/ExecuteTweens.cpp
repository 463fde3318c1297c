/*
 * Restarts a set of tweens in list order, skipping null entries, and searches its own object only
 * when the list is empty at the time of the call.
 */
#include "ui/tweens/ExecuteTweens.h"
#include "engine/widgets/Tween.h"

namespace hv {

void ExecuteTweens::Describe(Class<ExecuteTweens>& c) {
    c.Field("tweenBase", &ExecuteTweens::tweenBase);
    c.Method("PlayTweens", &ExecuteTweens::PlayTweens);
}
HV_COMPONENT(ExecuteTweens);

void ExecuteTweens::PlayTweens() {
    if (tweenBase.empty()) tweenBase = Obj().GetAll<Tween>();
    for (auto& t : tweenBase) {
        if (!t) continue;
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    }
}

} // namespace hv
