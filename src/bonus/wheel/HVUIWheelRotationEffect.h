#pragma once
// Turns the layers of a bonus wheel along one curve: the wedge wheel and the lights backwards (clockwise on
// screen), the outer and glow rings forwards, the pointer arrow and its shadow whole turns backwards. A spin to wedge
// k of n ends with the wedge wheel at exactly -(360/n * k + turns * 360) degrees, so that wedge k rests where wedge 0
// was built; the wedge wheel's routine reports Spining at the start, BeforeStop `_beforeStopCallbackSec` before the
// end, and Stopped at the end. A fast-forwarded spin lasts kAutoSpinSeconds.
//
// Each layer starts from its own angle brought into 0..360 first (it does not move on screen), so that a wheel spun
// again turns forwards from where it rests.
#include "base/EnumNames.h"
#include "bonus/wheel/WheelTurn.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/anim/Curve.h"

namespace hv {

class HVUIWheelRotationEffect final : public Component {
public:
    using RotateStatus = WheelRotateStatus;
    static constexpr float kAutoSpinSeconds = 0.7f;
    static void Describe(Class<HVUIWheelRotationEffect>& c);

    Callback<RotateStatus> mDelegate;
    Curve animationCurve;
    Ref<Object> innerWheel;
    Ref<Object> outerWheel;
    Ref<Object> glowOuterWheel;
    Ref<Object> arrowPointer;
    Ref<Object> arrowShadowPointer;
    Ref<Object> lightWheel;
    float wheelSpeed = 1;
    float arrowSpeed = 1;
    float _stopAfterSec = 3;
    int _rotation = 1;
    float _beforeStopCallbackSec = 1;
    bool isAutoSpin = false;
    float anglePerItem = 0;
    int stopItemIndex = 0;

    RotateStatus SpinState() const { return mSpinStatus; }
    void SetSpinState(RotateStatus status);
    bool AutoSpinStatus() const { return isAutoSpin; }
    void SetAutoSpin(bool isAuto) { isAutoSpin = isAuto; }

    /// Sets a spin up and starts it; refused (logged) while one turns or for fewer than two wedges. Arguments of 0
    /// keep the current turns, duration and before-stop time. The angle per wedge is 360 / itemCount exactly.
    void StartSpin(int itemCount, int stopIndex, int rotationPerSec, float stopAfterSec, float beforeStopCallbackSec);
    /// Starts a spin with the current settings.
    void StartSpin();
    /// The wedge wheel's angle at the end of a spin with the current settings.
    float TargetAngle() const { return anglePerItem * static_cast<float>(stopItemIndex) + _rotation * 360.f; }

private:
    void Turn(const Ref<Object>& layer, float sign, float travel, bool wholeTurns, float factor, bool reports);
    RotateStatus mSpinStatus = RotateStatus::Stopped;
};

} // namespace hv
