#pragma once
// Placement sums that widgets share: where an object is drawn in pixels, where a child lands in its parent's
// rectangle before the next layout, and setters that touch the world only when something changes (an unchanged
// screen is neither laid out nor drawn again).
#include "engine/Object.h"
#include "engine/Ui.h"

namespace hv::geometry {

/// An object's rectangle in window pixels (y down), unrotated, and its rotation clockwise on screen in degrees.
struct PixelFrame {
    Rect rect;
    float rotation = 0;
};
PixelFrame FrameOf(const Object& o, const DrawContext& ctx);

/// The child's rectangle in its parent's space, from its placement now and the parent's rectangle (no scale or
/// rotation): what the next layout will give it.
Rect RectInParent(const Object& child, const Rect& parentRect);
/// Where a placement puts a rectangle in a parent's rectangle.
Rect RectOf(const Placement& p, const Rect& parentRect);
/// The same for a child of `o`'s parent, using the parent's last laid-out rectangle.
Rect RectInParent(const Object& o);

void SetAnchors(Object& o, Vec2 min, Vec2 max);
void SetPivot(Object& o, Vec2 pivot);
void SetRotation(Object& o, float degrees);
void SetScale(Object& o, Vec2 scale);
void MarkDirty();

/// True when no CanvasGroup at or above `o` turns interaction off.
bool InteractableInTree(const Object& o);

} // namespace hv::geometry
