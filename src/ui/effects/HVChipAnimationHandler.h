#pragma once
// The coin splash: one group of coins, or several taking off one after another, flies from the start to the end
// position; flares mark both ends. The starter hears the completion once, `_startIncrement` seconds after the last
// landing. Several groups remove the template afterwards; a single group leaves it (with the header coin) in place.
// A template with neither completes at once and removes itself.
#include "ui/effects/ZentAbstractAnimation.h"
#include <vector>

namespace hv {

class HVChipAnimationHandler : public ZentAbstractAnimation {
public:
    static void Describe(Class<HVChipAnimationHandler>& c);

    Ref<Object> _headerCoin;
    Ref<Object> _coinGroup;
    float animationDuration = 3;
    std::vector<Ref<Object>> _coinGroups;
    float delay = 0.05f;
    Ref<Object> _SpawnFlare;
    Ref<Object> _ReceiveFlare;
    Ref<Object> _Animator;
    float _startIncrement = 1;

    void StartAnimation(Ref<Component> callback, const Args& args) override;

protected:
    /// One group from start to end over `animationDuration`, then hidden.
    Task Fly(Ref<Object> group, Vec2 start, Vec2 end);
    /// `_startIncrement` seconds, then the starter hears the completion.
    Task Complete(bool removeAfter);
    /// Shows the object with its pivot at a canvas point.
    static void ShowAt(const Ref<Object>& o, Vec2 at);

private:
    Task Splash(Vec2 start, Vec2 end);
    Task NothingToFly();
};

} // namespace hv
