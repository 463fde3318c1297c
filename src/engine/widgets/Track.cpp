/*
 * Converts between canvas points, 0 to 1 fractions and anchor ranges along a slide direction;
 * reversed directions are mirrored as 1 - f.
 */
#include "engine/widgets/Track.h"
#include "engine/widgets/Geometry.h"
#include <algorithm>
#include <cmath>

namespace hv::track {

float FractionAt(const Object& track, SlideDirection direction, Vec2 canvasPoint) {
    Vec2 p = track.ToCanvas().Inverse().Apply(canvasPoint);
    const Rect& r = track.LocalRect();
    float f = IsVertical(direction) ? (r.h > 0 ? (p.y - r.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
    return IsReversed(direction) ? 1 - f : f;
}

void Pin(Object& part, SlideDirection direction, float from, float to) {
    // Mirroring also swaps the ends, so min stays below max: 0 to 0.3 becomes 0.7 to 1.
    if (IsReversed(direction)) {
        float a = 1 - to, b = 1 - from;
        from = a;
        to = b;
    }
    Vec2 min = IsVertical(direction) ? Vec2{0, from} : Vec2{from, 0};
    Vec2 max = IsVertical(direction) ? Vec2{1, to} : Vec2{to, 1};
    geometry::SetAnchors(part, min, max);
}

float Snap(float value, int steps) {
    value = std::clamp(value, 0.f, 1.f);
    // Below two steps the divisor would be zero or negative. With 5 steps, 0.6 gives round(2.4) /
    // 4 = 0.5.
    if (steps < 2) return value;
    return std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
}

} // namespace hv::track
