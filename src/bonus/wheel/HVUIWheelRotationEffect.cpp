/*
 * Starts one timed turn for each layer of the wheel and tracks the spin through the wedge wheel's
 * reports. The longer StartSpin works out the angle per wedge and stores the settings, then the
 * shorter one gives every layer its direction and travel. SetSpinState records each report and
 * passes it to mDelegate; a new spin is accepted when the status is Stopped again.
 */
#include "bonus/wheel/HVUIWheelRotationEffect.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include <cmath>

namespace hv {

namespace {
constexpr const char* kAlreadySpinning = "/!\\ [UIWheelRotationEffect] Already spining.";
} // namespace

void HVUIWheelRotationEffect::Describe(Class<HVUIWheelRotationEffect>& c) {
    c.Field("animationCurve", &HVUIWheelRotationEffect::animationCurve);
    c.Field("innerWheel", &HVUIWheelRotationEffect::innerWheel);
    c.Field("outerWheel", &HVUIWheelRotationEffect::outerWheel);
    c.Field("glowOuterWheel", &HVUIWheelRotationEffect::glowOuterWheel);
    c.Field("arrowPointer", &HVUIWheelRotationEffect::arrowPointer);
    c.Field("arrowShadowPointer", &HVUIWheelRotationEffect::arrowShadowPointer);
    c.Field("lightWheel", &HVUIWheelRotationEffect::lightWheel);
    c.Field("wheelSpeed", &HVUIWheelRotationEffect::wheelSpeed);
    c.Field("arrowSpeed", &HVUIWheelRotationEffect::arrowSpeed);
    c.Field("_stopAfterSec", &HVUIWheelRotationEffect::_stopAfterSec);
    c.Field("_rotation", &HVUIWheelRotationEffect::_rotation);
    c.Field("_beforeStopCallbackSec", &HVUIWheelRotationEffect::_beforeStopCallbackSec);
}

void HVUIWheelRotationEffect::SetSpinState(RotateStatus status) {
    // Stored before the delegate runs, so a listener that calls SpinState from its callback sees
    // the new status.
    mSpinStatus = status;
    mDelegate(status);
}

void HVUIWheelRotationEffect::StartSpin(int itemCount, int stopIndex, int rotationPerSec, float stopAfterSec,
                                        float beforeStopCallbackSec) {
    if (itemCount <= 1 || mSpinStatus != RotateStatus::Stopped) {
        LogInfo("Bonus", "{}", kAlreadySpinning);
        return;
    }
    anglePerItem = 360.f / static_cast<float>(itemCount);
    // A stop beyond the last wedge falls back to wedge 0: with 8 wedges, 7 is kept and 8 becomes
    // 0.
    stopItemIndex = stopIndex < itemCount ? stopIndex : 0;
    if (rotationPerSec > 0) _rotation = rotationPerSec;
    if (beforeStopCallbackSec > 0) _beforeStopCallbackSec = beforeStopCallbackSec;
    // Fast-forward takes precedence over the duration passed in.
    if (isAutoSpin)
        _stopAfterSec = kAutoSpinSeconds;
    else if (stopAfterSec > 0)
        _stopAfterSec = stopAfterSec;
    StartSpin();
}

void HVUIWheelRotationEffect::StartSpin() {
    if (mSpinStatus != RotateStatus::Stopped) {
        LogInfo("Bonus", "{}", kAlreadySpinning);
        return;
    }
    // With 8 wedges, stop 3 and one rotation this is 45 * 3 + 360 = 495 degrees. The wedge wheel
    // runs it backwards to -495, which looks the same as -135.
    const float target = TargetAngle();
    // The arrow and its shadow leave out the wedge's share and travel full circles, so they do not
    // end at an angle that depends on the prize.
    const float turns = static_cast<float>(_rotation) * 360.f;
    // The wedge wheel starts first and is the one that reports, so that Spining comes before any layer has moved.
    Turn(innerWheel, -1, target, false, wheelSpeed, true);
    Turn(outerWheel, 1, target, false, wheelSpeed, false);
    Turn(glowOuterWheel, 1, target, false, wheelSpeed, false);
    Turn(arrowPointer, -1, turns, true, arrowSpeed, false);
    Turn(arrowShadowPointer, -1, turns, true, arrowSpeed, false);
    Turn(lightWheel, -1, target, false, wheelSpeed, false);
}

void HVUIWheelRotationEffect::Turn(const Ref<Object>& layer, float sign, float travel, bool wholeTurns, float factor,
                                   bool reports) {
    // The turn carries copies of the duration and before-stop time, taken when the layer starts.
    const WheelTurn turn{sign, travel, wholeTurns, factor, _stopAfterSec, _beforeStopCallbackSec};
    // The other layers get an empty callback. If each one reported, the delegate would hear every
    // status once per layer.
    auto report =
        reports ? Callback<RotateStatus>::Bind(this, &HVUIWheelRotationEffect::SetSpinState) : Callback<RotateStatus>();
    Start(TurnWheelLayer(layer, turn, animationCurve, report), "WheelLayer");
}

HV_COMPONENT(HVUIWheelRotationEffect);

} // namespace hv
