/*
 * Turns placements and canvas corners into rectangles, and guards the placement setters with an
 * exact comparison. RectOf holds the anchor arithmetic, and both forms of RectInParent end in it.
 */
#include "engine/widgets/Geometry.h"
#include "engine/Engine.h"
#include <cmath>
#include <numbers>

namespace hv::geometry {

PixelFrame FrameOf(const Object& o, const DrawContext& ctx) {
    Vec2 c[4];
    o.CanvasCorners(c); // lower left, upper left, upper right, lower right; y up
    Vec2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = ctx.ToPixels(c[i]);
    // Turning a rectangle keeps the midpoint of its diagonal and its edge lengths, so the upright
    // rectangle can be rebuilt from those.
    Vec2 centre = (p[0] + p[2]) * 0.5f;
    float w = (p[3] - p[0]).Length(), h = (p[1] - p[0]).Length();
    Vec2 across = p[3] - p[0];
    float rotation = 0; // a level bottom edge, left to right: upright, without the arc tangent
    if (across.y != 0 || across.x < 0) {
        rotation = std::atan2(across.y, across.x) * 180.f / std::numbers::pi_v<float>;
        // Rounding noise is snapped to exactly 0 because Image::Draw compares with 0 to choose its
        // cached path.
        if (std::fabs(rotation) < 1e-3f) rotation = 0;
    }
    return {{centre.x - w / 2, centre.y - h / 2, w, h}, rotation};
}

Rect RectInParent(const Object& child, const Rect& parentRect) { return RectOf(child.Place(), parentRect); }

Rect RectOf(const Placement& p, const Rect& parentRect) {
    Vec2 span{parentRect.w, parentRect.h};
    Vec2 aMin = parentRect.Min() + span * p.anchorMin;
    Vec2 aMax = parentRect.Min() + span * p.anchorMax;
    Vec2 size = (aMax - aMin) + p.size;
    size = {std::max(0.f, size.x), std::max(0.f, size.y)};
    // In a parent 200 wide at x 0, anchors 0 to 1, size -20, pivot 0.5 and position 0 give width
    // 180, pivot at 100 and left edge at 10.
    Vec2 pivotAt = aMin + (aMax - aMin) * p.pivot + p.position;
    return {pivotAt.x - p.pivot.x * size.x, pivotAt.y - p.pivot.y * size.y, size.x, size.y};
}

Rect RectInParent(const Object& o) {
    auto parent = o.Parent();
    return RectInParent(o, parent ? parent->LocalRect() : Rect{});
}

void MarkDirty() {
    if (Engine::Exists()) Engine::Get().GetWorld().MarkDirty();
}

void SetAnchors(Object& o, Vec2 min, Vec2 max) {
    if (o.Place().anchorMin == min && o.Place().anchorMax == max) return;
    o.SetAnchors(min, max);
}
void SetPivot(Object& o, Vec2 pivot) {
    if (o.Place().pivot != pivot) o.SetPivot(pivot);
}
void SetRotation(Object& o, float degrees) {
    if (o.Place().rotation != degrees) o.SetRotation(degrees);
}
void SetScale(Object& o, Vec2 scale) {
    if (o.Place().scale != scale) o.SetScale(scale);
}

bool InteractableInTree(const Object& o) {
    // One enabled group that refuses interaction decides for everything below it; a disabled group
    // has no say.
    for (const Object* at = &o; at; at = at->Parent().Get())
        if (auto g = at->Get<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
    return true;
}

} // namespace hv::geometry
