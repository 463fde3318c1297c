/*
 * Spins the object it sits on backwards to a chosen wedge as one timed turn. StartSpin stores the
 * settings and starts the task, whose reports come back through SetSpinState to update the status
 * and reach mDelegate.
 */
#include "bonus/wheel/UIWheelRotationEffect.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace hv {

void UIWheelRotationEffect::Describe(Class<UIWheelRotationEffect>& c) {
    c.Field("animationCurve", &UIWheelRotationEffect::animationCurve);
    c.Field("_stopAfterSec", &UIWheelRotationEffect::_stopAfterSec);
    c.Field("_rotation", &UIWheelRotationEffect::_rotation);
    c.Field("_beforeStopCallbackSec", &UIWheelRotationEffect::_beforeStopCallbackSec);
}

void UIWheelRotationEffect::SetSpinState(RotateStatus status) {
    // The status is stored first, so a delegate that starts another spin on Stopped is not
    // refused.
    mSpinStatus = status;
    mDelegate(status);
}

void UIWheelRotationEffect::StartSpin(int itemCount, int stopIndex, int rotationPerSec, float stopAfterSec,
                                      float beforeStopCallbackSec) {
    if (itemCount <= 1 || mSpinStatus != RotateStatus::Stopped) {
        LogInfo("Bonus", "/!\\ [UIWheelRotationEffect] Already spining.");
        return;
    }
    anglePerItem = 360.f / static_cast<float>(itemCount);
    stopItemIndex = stopIndex < itemCount ? stopIndex : 0;
    // Values of 0 or less keep the setting already there, be it from the template or an earlier
    // spin.
    if (stopAfterSec > 0) _stopAfterSec = stopAfterSec;
    if (rotationPerSec > 0) _rotation = rotationPerSec;
    if (beforeStopCallbackSec > 0) _beforeStopCallbackSec = beforeStopCallbackSec;
    // With 12 wedges, stop 5 and 2 rotations this is 30 * 5 + 720 = 870 degrees, turned backwards
    // because of the sign -1 below.
    const float target = anglePerItem * static_cast<float>(stopItemIndex) + static_cast<float>(_rotation) * 360.f;
    const WheelTurn turn{-1, target, false, 1, _stopAfterSec, _beforeStopCallbackSec};
    Start(TurnWheelLayer(Owner(), turn, animationCurve,
                         Callback<RotateStatus>::Bind(this, &UIWheelRotationEffect::SetSpinState)),
          "WheelSpin");
}

HV_COMPONENT(UIWheelRotationEffect);

} // namespace hv
