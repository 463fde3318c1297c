#pragma once
// Turns the plain bonus wheel (the object it sits on) clockwise along a curve to wedge k of n: it rests at exactly
// -(360/n * k + turns * 360) degrees, so that wedge k is where wedge 0 was built. It reports Spining, BeforeStop
// `_beforeStopCallbackSec` before the end, and Stopped; a new spin is taken only once the last has stopped.
#include "bonus/wheel/WheelTurn.h"
#include "engine/Component.h"

namespace hv {

class UIWheelRotationEffect final : public Component {
public:
    using RotateStatus = WheelRotateStatus;
    static void Describe(Class<UIWheelRotationEffect>& c);

    Callback<RotateStatus> mDelegate;
    Curve animationCurve;
    float anglePerItem = 0;
    int stopItemIndex = 0;
    float _stopAfterSec = 3;
    int _rotation = 1;
    float _beforeStopCallbackSec = 1;

    RotateStatus SpinState() const { return mSpinStatus; }
    void SetSpinState(RotateStatus status);
    /// Refused (logged) while a spin turns or for fewer than two wedges; arguments of 0 keep the current turns,
    /// duration and before-stop time. The angle per wedge is 360 / itemCount exactly.
    void StartSpin(int itemCount, int stopIndex, int rotationPerSec, float stopAfterSec, float beforeStopCallbackSec);

private:
    RotateStatus mSpinStatus = RotateStatus::Stopped;
};

} // namespace hv
