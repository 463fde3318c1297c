#pragma once
// One layer of a bonus wheel turning along a curve: the turn every wheel's rotation effect makes. The layer starts
// from its own angle brought into 0..360 in its direction of turning (it does not move on screen), so that a wheel
// spun again turns forwards from where it rests, and ends exactly at its target: `travel` degrees in that direction
// (sign -1 turns backwards, clockwise on screen), or, for whole turns, `travel` beyond its start. A reporting layer
// tells Spining at its start, BeforeStop `beforeStopSeconds` before its end (at once when that is before the start)
// and Stopped at its end.
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Task.h"
#include "engine/anim/Curve.h"

namespace hv {

class Object;

enum class WheelRotateStatus { Spining = 0, BeforeStop = 1, Stopped = 2 };
HV_ENUM_NAMES(WheelRotateStatus, Spining, BeforeStop, Stopped)

struct WheelTurn {
    float sign = -1;
    float travel = 0;
    bool wholeTurns = false;
    float factor = 1;
    float seconds = 3;
    float beforeStopSeconds = 1;
};

/// The wedge under a wheel's pointer when its wedge wheel is turned to `wheelAngle`: wedge j of `wedges` spans
/// `firstWedge` - a/2 + j*a onwards (a = 360/wedges), and the pointer sits at the middle of wedge 0's place.
int WedgeUnderPointer(float wheelAngle, int wedges, float firstWedge);

Task TurnWheelLayer(Ref<Object> layer, WheelTurn turn, Curve curve, Callback<WheelRotateStatus> report);

} // namespace hv
