#pragma once
// A number from `startValue` to `endValue`: the reference kind of the tween family. `value` is the result.
//
//   <ZtUITweenValue startValue="0" endValue="100" duration="1" myTweenType="PingPong" playOnStart="true"/>
#include "ui/tweens/ZtUITweenBase.h"

namespace hv {

class ZtUITweenValue : public ZtUITweenBase {
public:
    static void Describe(Class<ZtUITweenValue>& c);

    float startValue = 1;
    float endValue = 0;
    float value = 0;
    float startValueOriginal = 1;
    float endValueOriginal = 0;

    void OnCreated() override;
    /// Restarts a playing tween (SingleAndSwitch turns back where it stands); an idle one simply plays.
    void Begin() override;
    /// A Single tween plays its designer values the other way from the beginning.
    void PlayReverse() override;
    void SwitchTargets() override { std::swap(startValue, endValue); }
    void UpdateDefaultTargets() override;
    void Completed() override;
    void OnFrame() override;
};

} // namespace hv
