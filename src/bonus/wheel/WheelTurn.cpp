/*
 * Turns one wheel layer frame by frame as a task, and works out from a wheel's angle which wedge
 * is under the pointer.
 */
#include "bonus/wheel/WheelTurn.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
// fmod keeps the sign of its input: -450 gives -90, which becomes 270.
float Turned(float degrees) {
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}
} // namespace

int WedgeUnderPointer(float wheelAngle, int wedges, float firstWedge) {
    if (wedges < 1) return -1;
    const float a = 360.f / static_cast<float>(wedges);
    // In the wheel's own angles the pointer is at firstWedge - wheelAngle; wedge 0 begins a/2 before firstWedge.
    const float into = Turned(a / 2 - wheelAngle);
    // With 8 wedges and the wheel at -90, `into` is 22.5 + 90 = 112.5, and 112.5 / 45 gives wedge
    // 2. The min keeps the index in range should rounding bring `into` up to 360.
    return std::min(wedges - 1, static_cast<int>(into / a));
}

Task TurnWheelLayer(Ref<Object> layer, WheelTurn turn, Curve curve, Callback<WheelRotateStatus> report) {
    report(WheelRotateStatus::Spining);
    const float start = layer ? Turned(turn.sign * layer->Place().rotation) : 0;
    if (layer) layer->SetRotation(turn.sign * start);
    // A layer resting at -90 with sign -1 has start 90: a travel of 1125 leaves 1035 to turn and
    // ends at 1125, while as whole turns it covers all 1125 and ends at 1215.
    const float distance = turn.wholeTurns ? turn.travel : turn.travel - start;
    const float end = turn.wholeTurns ? turn.travel + start : turn.travel;
    const float beforeStop = turn.seconds - turn.beforeStopSeconds;
    float progress = 0, elapsed = 0;
    bool beforeStopPending = true;
    while (progress < 1) {
        if (layer) layer->SetRotation(turn.sign * (distance * turn.factor * curve.Evaluate(progress) + start));
        const float delta = Engine::Get().GetClock().Delta();
        progress += turn.seconds > 0 ? delta / turn.seconds : 1;
        elapsed += delta;
        if (beforeStopPending && elapsed >= beforeStop) {
            beforeStopPending = false;
            report(WheelRotateStatus::BeforeStop);
        }
        co_await NextFrame();
    }
    // The loop last drew a progress below 1, so the exact end is set here.
    if (layer) layer->SetRotation(turn.sign * end);
    if (beforeStopPending) report(WheelRotateStatus::BeforeStop);
    report(WheelRotateStatus::Stopped);
}

} // namespace hv
