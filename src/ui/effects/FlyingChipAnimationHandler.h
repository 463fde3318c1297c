#pragma once
// The flight with sparks: the starter is told at once (the balance shows while the chips fly); flying objects move
// from the start to the end position along their curves, sparks show at both ends, and the template removes itself
// after 0.7 x `_animationDuration` (1 second when that is 0). Every step must end within that time.
#include "ui/effects/ZentAbstractAnimation.h"
#include <vector>

namespace hv {

class FlyingChipAnimationHandler : public ZentAbstractAnimation {
public:
    static constexpr float kLifeShare = 0.7f;
    static constexpr float kDefaultLife = 1;
    static void Describe(Class<FlyingChipAnimationHandler>& c);

    Ref<Object> _animationRootGo;
    float _animationDuration = 0;
    std::vector<ZtAnimationInfo> _flyingAnimation;
    std::vector<ZtAnimationInfo> _starEffect;
    std::vector<ZtAnimationInfo> _endEffect;

    void StartAnimation(Ref<Component> callback, const Args& args) override;

private:
    Task Lifetime();
    Task Flight(std::shared_ptr<ZentAnimationProperties> p);
    Task FlyStep(size_t index);
    Task Spark(const ZtAnimationInfo* info, Vec2 at);
};

} // namespace hv
