#pragma once
/// The sums of a value along a track, shared by sliders and scroll bars: where a canvas point falls along the
/// track (0..1, in the slide direction) and how to pin a part of the track between two fractions.
#include "engine/Object.h"
#include "engine/widgets/WidgetFields.h"

namespace hv::track {

/// 0..1 along `track` in `direction` for a canvas point (not clamped).
float FractionAt(const Object& track, SlideDirection direction, Vec2 canvasPoint);
/// Anchors `part` (a child of the track) from `from` to `to` along the direction, full width across.
void Pin(Object& part, SlideDirection direction, float from, float to);
/// Snaps a 0..1 value to `steps` positions (none below 2).
float Snap(float value, int steps);

} // namespace hv::track
