#pragma once
/// Easing curves for tweens, from 0 at t = 0 to 1 at t = 1. BackOut passes 1 a little before it settles.
#include "base/EnumNames.h"
#include <cstdint>

namespace hv {

enum class Ease : uint8_t { Linear, EaseIn, EaseOut, EaseInOut, BackOut, Hermite };
HV_ENUM_NAMES(Ease, Linear, EaseIn, EaseOut, EaseInOut, BackOut, Hermite)

float Evaluate(Ease curve, float t);

} // namespace hv
