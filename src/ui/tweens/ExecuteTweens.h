#pragma once
// Plays widget tweens from their beginning: those listed in `tweenBase`, or every one on its own object when the
// list is empty (found once, then kept).
#include "engine/Registry.h"
#include <vector>

namespace hv {

class Tween;

class ExecuteTweens : public Component {
public:
    static void Describe(Class<ExecuteTweens>& c);
    std::vector<Ref<Tween>> tweenBase;
    void PlayTweens();
};

} // namespace hv
