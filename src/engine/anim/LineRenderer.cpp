/*
 * Turns a list of points into a mitred band of triangles, rebuilt on each Draw. The points are
 * first converted to pixels, then segment directions are derived, then each point gets a pair of
 * vertices and each segment two triangles between neighbouring pairs. The setters change the
 * points and mark the world dirty; writing to the points field directly does not.
 */
#include "engine/anim/LineRenderer.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include <cmath>

namespace hv {

namespace {

// A vector too short to have a direction becomes exactly zero, which IsZero then recognises as "no
// direction".
Vec2 Normalized(Vec2 v) {
    float n = v.Length();
    return n > 1e-6f ? v / n : Vec2{};
}
Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
bool IsZero(Vec2 v) { return v.x == 0 && v.y == 0; }

/// Directions of the segments leaving each point; a zero-length segment borrows its neighbour's.
std::vector<Vec2> SegmentDirections(const std::vector<Vec2>& px, bool loop) {
    size_t n = px.size();
    // px must not be empty, or n - 1 would wrap around; Draw returns early below two points.
    size_t segments = loop ? n : n - 1;
    std::vector<Vec2> dir(segments);
    for (size_t i = 0; i < segments; ++i)
        dir[i] = Normalized(px[(i + 1) % n] - px[i]);
    // The forward pass fills gaps from the segment before; the backward pass then fills the zero
    // entries left at the start. Afterwards either every direction is set or all are zero, so Draw
    // needs to test only dir[0].
    for (size_t i = 1; i < segments; ++i)
        if (IsZero(dir[i])) dir[i] = dir[i - 1];
    for (size_t i = segments; i-- > 1;)
        if (IsZero(dir[i - 1])) dir[i - 1] = dir[i];
    return dir;
}

} // namespace

void LineRenderer::Describe(Class<LineRenderer>& c) {
    c.Extends<Graphic>();
    c.Field("points", &LineRenderer::points);
    c.Field("width", &LineRenderer::width);
    c.Field("loop", &LineRenderer::loop);
    c.Field("miterLimit", &LineRenderer::miterLimit);
    c.Field("endColor", &LineRenderer::endColor);
}
HV_COMPONENT(LineRenderer);

LineRenderer::LineRenderer() { raycastTarget = false; }

void LineRenderer::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    Engine::Get().GetWorld().MarkDirty();
}

void LineRenderer::SetPointCount(size_t count) {
    points.resize(count, points.empty() ? Vec2{} : points.back());
    Engine::Get().GetWorld().MarkDirty();
}

void LineRenderer::SetPoint(size_t index, Vec2 p) {
    // Setting a point to the value it already has leaves the world unmarked.
    if (index >= points.size() || points[index] == p) return;
    points[index] = p;
    Engine::Get().GetWorld().MarkDirty();
}

void LineRenderer::Draw(DrawContext& ctx) {
    size_t n = points.size();
    if (n < 2 || width <= 0) return;
    // With two points a closing segment would only run back over the first one, so loop needs at
    // least three.
    bool closed = loop && n > 2;
    const Affine& toCanvas = Obj().ToCanvas();
    std::vector<Vec2> px(n);
    for (size_t i = 0; i < n; ++i)
        px[i] = ctx.ToPixels(toCanvas.Apply(points[i]));
    std::vector<Vec2> dir = SegmentDirections(px, closed);
    if (IsZero(dir[0])) return; // every point in one place
    // The width is scaled by the canvas only, not by the object's transform, so a stretched object
    // keeps an even line width.
    float half = width * ctx.scale / 2;
    size_t segments = dir.size();

    std::vector<Vertex> verts(2 * n);
    for (size_t i = 0; i < n; ++i) {
        bool first = i == 0 && !closed, last = i == n - 1 && !closed;
        // Adding segments before the modulo keeps the index from going below zero: in a closed
        // line of four points, point 0 arrives along dir[3].
        Vec2 in = first ? dir[0] : dir[(i + segments - 1) % segments];
        Vec2 out = last ? dir[segments - 1] : dir[i % segments];
        Vec2 side = Perp(Normalized(in + out));
        if (IsZero(side)) side = Perp(in); // the line doubles back on itself
        // The mitre reaches half the width away from both segments; cut it where it would spike.
        float facing = Dot(side, Perp(in));
        // facing is the cosine of half the turn. A right-angle turn gives about 0.707, so the
        // corner reaches 1.41 × half. The 1e-3 threshold keeps a near reversal from dividing by
        // almost zero.
        float reach = facing > 1e-3f ? half / facing : half * miterLimit;
        reach = std::min(reach, half * miterLimit);
        // The tint advances by point index, not by length: the middle one of three points gets the
        // halfway colour wherever it lies.
        float s = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        Color c = color * Lerp(Color{}, endColor, s);
        c.a *= ctx.alpha;
        uint32_t rgba = c.Packed();
        Vec2 a = px[i] + side * reach, b = px[i] - side * reach;
        verts[2 * i] = {a.x, a.y, rgba, 0.5f, 0.5f};
        verts[2 * i + 1] = {b.x, b.y, rgba, 0.5f, 0.5f};
    }
    std::vector<uint32_t> idx;
    idx.reserve(segments * 6);
    for (size_t i = 0; i < segments; ++i) {
        // Neighbouring segments share the vertex pair at their joint, so the band has no gaps
        // there. The modulo serves the closing segment: with four points, i = 3 joins vertices 6
        // and 7 to 0 and 1.
        auto a = static_cast<uint32_t>(2 * i), b = static_cast<uint32_t>(2 * ((i + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    ctx.list.AddTriangles(0, verts.data(), verts.size(), idx.data(), idx.size());
}

} // namespace hv
