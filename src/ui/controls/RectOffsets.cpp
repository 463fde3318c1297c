/*
 * Converts between an object's position, size and pivot and its edges.
 */
#include "ui/controls/RectOffsets.h"
#include "engine/Object.h"

namespace hv {

// With position 10, width 100 and pivot 0.5, the left edge is -40 and the right edge 60.
Vec2 RectOffsets::Min(const Object& o) {
    const Placement& p = o.Place();
    return p.position - p.size * p.pivot;
}

Vec2 RectOffsets::Max(const Object& o) {
    const Placement& p = o.Place();
    return p.position + p.size * (Vec2{1, 1} - p.pivot);
}

void RectOffsets::Set(Object& o, Vec2 min, Vec2 max) {
    Vec2 size = max - min;
    o.SetSize(size);
    // Moving that left edge to 0 gives width 60 and position 30.
    o.SetPosition(min + size * o.Place().pivot);
}

void RectOffsets::SetLeft(Object& o, float x) { Set(o, {x, Min(o).y}, Max(o)); }
void RectOffsets::SetRight(Object& o, float x) { Set(o, Min(o), {x, Max(o).y}); }
void RectOffsets::SetBottom(Object& o, float y) { Set(o, {Min(o).x, y}, Max(o)); }
void RectOffsets::SetTop(Object& o, float y) { Set(o, Min(o), {Max(o).x, y}); }

} // namespace hv
