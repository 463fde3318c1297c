#include "bonus/wheel/HVUIWheelRotationEffect.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include <cmath>

namespace hv {

namespace {
constexpr const char* kAlreadySpinning = "/!\\ [UIWheelRotationEffect] Already spining.";

/// An angle brought into [0, 360).
float Turned(float degrees) {
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}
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
    stopItemIndex = stopIndex < itemCount ? stopIndex : 0;
    if (rotationPerSec > 0) _rotation = rotationPerSec;
    if (beforeStopCallbackSec > 0) _beforeStopCallbackSec = beforeStopCallbackSec;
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
    const float target = TargetAngle();
    const float turns = static_cast<float>(_rotation) * 360.f;
    // The wedge wheel starts the routines, so that its Spining comes before any layer has moved.
    Start(TurnLayer(innerWheel, -1, target, false, wheelSpeed, true), "WheelInner");
    Start(TurnLayer(outerWheel, 1, target, false, wheelSpeed, false), "WheelOuter");
    Start(TurnLayer(glowOuterWheel, 1, target, false, wheelSpeed, false), "WheelGlow");
    Start(TurnLayer(arrowPointer, -1, turns, true, arrowSpeed, false), "WheelArrow");
    Start(TurnLayer(arrowShadowPointer, -1, turns, true, arrowSpeed, false), "WheelArrowShadow");
    Start(TurnLayer(lightWheel, -1, target, false, wheelSpeed, false), "WheelLights");
}

Task HVUIWheelRotationEffect::TurnLayer(Ref<Object> layer, float sign, float travel, bool wholeTurns, float factor,
                                        bool reports) {
    const float duration = _stopAfterSec;
    const float beforeStop = duration - _beforeStopCallbackSec;
    if (reports) SetSpinState(RotateStatus::Spining);
    // The layer's own angle in its direction of turning, 0..360: the same place on screen.
    const float start = layer ? Turned(sign * layer->Place().rotation) : 0;
    if (layer) layer->SetRotation(sign * start);
    // A layer that ends at an angle travels from where it is to it; the arrows travel whole turns.
    const float distance = wholeTurns ? travel : travel - start;
    const float end = wholeTurns ? travel + start : travel;
    float progress = 0, elapsed = 0;
    bool beforeStopPending = reports;
    while (progress < 1) {
        if (layer) layer->SetRotation(sign * (distance * factor * animationCurve.Evaluate(progress) + start));
        const float delta = Engine::Get().GetClock().Delta();
        progress += duration > 0 ? delta / duration : 1;
        elapsed += delta;
        if (beforeStopPending && elapsed >= beforeStop) {
            beforeStopPending = false;
            SetSpinState(RotateStatus::BeforeStop);
        }
        co_await NextFrame();
    }
    if (layer) layer->SetRotation(sign * end);
    if (beforeStopPending) SetSpinState(RotateStatus::BeforeStop);
    if (reports) SetSpinState(RotateStatus::Stopped);
}

HV_COMPONENT(HVUIWheelRotationEffect);

} // namespace hv
