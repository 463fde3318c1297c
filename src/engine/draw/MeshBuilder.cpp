/*
 * Turns pictures, rounded rectangles and shadows into triangles for a draw list. `Image` picks a
 * layout helper by the look's type; the helpers append vertices and indices to a `Mesh`, and
 * `Emit` rotates the finished vertices if needed and hands them over in a single call.
 * `RoundedRect` builds its own mesh from matching contours and fades the edge through vertex
 * alpha, and `Shadow` is the same shape moved and given a wide fade. Coordinates have y pointing
 * down, so growing angles turn clockwise.
 */
#include "engine/draw/MeshBuilder.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace hv {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;
constexpr float kTiny = 1e-6f;

/// Triangles gathered for one texture, handed to the draw list in one go (after an optional rotation).
class Mesh {
public:
    explicit Mesh(TextureId tex) : mTexture(tex) {}

    uint32_t Vert(Vec2 p, Vec2 uv, uint32_t rgba) {
        mVerts.push_back({p.x, p.y, rgba, uv.x, uv.y});
        return static_cast<uint32_t>(mVerts.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) { mIdx.insert(mIdx.end(), {a, b, c}); }

    void Quad(const Rect& r, const Rect& uv, uint32_t rgba) {
        // Empty pieces are dropped here, so callers such as `Sliced` can pass zero-sized cells
        // without checking them.
        if (r.w <= 0 || r.h <= 0) return;
        uint32_t a = Vert({r.x, r.y}, {uv.x, uv.y}, rgba);
        uint32_t b = Vert({r.x + r.w, r.y}, {uv.x + uv.w, uv.y}, rgba);
        uint32_t c = Vert({r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y + uv.h}, rgba);
        uint32_t d = Vert({r.x, r.y + r.h}, {uv.x, uv.y + uv.h}, rgba);
        Tri(a, b, c);
        Tri(a, c, d);
    }

    // `frame` is the whole rectangle of the picture, not the part that was drawn, so a half-filled
    // picture turns about the same point as a full one.
    void Emit(DrawList& list, const Rect& frame, float rotation, Vec2 pivot) {
        if (rotation != 0) Rotate(frame, rotation, pivot);
        list.AddTriangles(mTexture, mVerts.data(), mVerts.size(), mIdx.data(), mIdx.size());
    }

private:
    void Rotate(const Rect& frame, float degrees, Vec2 pivot) {
        // The pivot is a fraction of the frame: 0.5, 0.5 is its centre. At 90 degrees a point 10
        // to the right of the pivot ends up 10 below it.
        const Vec2 p{frame.x + pivot.x * frame.w, frame.y + pivot.y * frame.h};
        const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
        for (Vertex& v : mVerts) {
            float dx = v.x - p.x, dy = v.y - p.y;
            v.x = p.x + dx * c - dy * s;
            v.y = p.y + dx * s + dy * c;
        }
    }

    TextureId mTexture;
    std::vector<Vertex> mVerts;
    std::vector<uint32_t> mIdx;
};

/// Texture coordinates of a point inside `r`, mapped linearly onto `uv`.
Vec2 UvAt(const Rect& r, const Rect& uv, Vec2 p) {
    // An empty side maps to the start of `uv` instead of dividing by zero. The clamp absorbs
    // rounding that would step outside the texture.
    float u = r.w > 0 ? (p.x - r.x) / r.w : 0, v = r.h > 0 ? (p.y - r.y) / r.h : 0;
    return {std::clamp(uv.x + u * uv.w, 0.f, 1.f), std::clamp(uv.y + v * uv.h, 0.f, 1.f)};
}

void Sliced(Mesh& m, const Sprite& s, const Rect& r, float ppu, bool center, uint32_t rgba) {
    const SpriteBorders& b = s.borders;
    float l = b.left * ppu, rt = b.right * ppu, t = b.top * ppu, bt = b.bottom * ppu;
    // Borders that do not fit are shrunk together, keeping their ratio, so that they meet instead
    // of crossing. Two borders of 20 in a width of 30 get k = 0.75 and become 15 each, leaving the
    // middle column empty.
    if (l + rt > r.w && l + rt > 0) {
        float k = r.w / (l + rt);
        l *= k;
        rt *= k;
    }
    if (t + bt > r.h && t + bt > 0) {
        float k = r.h / (t + bt);
        t *= k;
        bt *= k;
    }
    // Texture units per sprite pixel. The texture cuts use the unscaled borders, so a border
    // shrunk above still shows all of its art, only smaller.
    const float sx = s.size.x > 0 ? s.uv.w / s.size.x : 0, sy = s.size.y > 0 ? s.uv.h / s.size.y : 0;
    const std::array<float, 4> xs{r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    const std::array<float, 4> ys{r.y, r.y + t, r.y + r.h - bt, r.y + r.h};
    const std::array<float, 4> us{s.uv.x, s.uv.x + b.left * sx, s.uv.x + s.uv.w - b.right * sx, s.uv.x + s.uv.w};
    const std::array<float, 4> vs{s.uv.y, s.uv.y + b.top * sy, s.uv.y + s.uv.h - b.bottom * sy, s.uv.y + s.uv.h};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !center) continue;
            m.Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                   {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, rgba);
        }
    }
}

void Tiled(Mesh& m, const Sprite& s, const Rect& r, float ppu, uint32_t rgba) {
    float tw = s.size.x * ppu, th = s.size.y * ppu;
    if (tw <= 0 || th <= 0) return;
    // Too many tiles would flood the frame: grow the tile instead.
    float count = std::ceil(r.w / tw) * std::ceil(r.h / th);
    // Scaling both sides by k divides the number of tiles by about k squared, hence the root: four
    // times the limit doubles the tile's width and height.
    if (count > MeshBuilder::kMaxTiles) {
        float k = std::sqrt(count / MeshBuilder::kMaxTiles);
        tw *= k;
        th *= k;
    }
    for (float y = r.y; y < r.y + r.h - kTiny; y += th) {
        float h = std::min(th, r.y + r.h - y);
        for (float x = r.x; x < r.x + r.w - kTiny; x += tw) {
            // The last tile in a row or column is cut, and its texture with it, rather than
            // squeezed. Tiles of 32 across 80 give widths 32, 32 and 16, the last showing half of
            // the sprite.
            float w = std::min(tw, r.x + r.w - x);
            m.Quad({x, y, w, h}, {s.uv.x, s.uv.y, s.uv.w * w / tw, s.uv.h * h / th}, rgba);
        }
    }
}

/// Distance from `p` along `dir` to the edge of `r`, for a point inside or on it.
float ExitDistance(const Rect& r, Vec2 p, Vec2 dir) {
    // Each axis the ray moves along gives the distance to the side it faces, and the nearest side
    // is hit first. From the centre of a 40 x 20 rectangle, direction (0.6, 0.8) gives 33.3 and
    // 12.5, so 12.5. Components near zero are skipped to avoid dividing by them; `dir` must not be
    // zero in both.
    float t = std::numeric_limits<float>::max();
    if (dir.x > kTiny) t = std::min(t, (r.x + r.w - p.x) / dir.x);
    if (dir.x < -kTiny) t = std::min(t, (r.x - p.x) / dir.x);
    if (dir.y > kTiny) t = std::min(t, (r.y + r.h - p.y) / dir.y);
    if (dir.y < -kTiny) t = std::min(t, (r.y - p.y) / dir.y);
    return std::max(t, 0.f);
}

/// The part of `r` swept by a ray turning about `p` from `start` through `sweep` degrees (positive: clockwise).
void RadialFan(Mesh& m, const Rect& r, const Rect& uv, Vec2 p, float start, float sweep, uint32_t rgba) {
    const float span = std::fabs(sweep), sign = sweep < 0 ? -1.f : 1.f;
    // The steps are angles measured from `start` in the direction of the sweep. Besides both ends,
    // each corner the ray passes needs a step, or the triangle there would cut the corner off. In
    // a square, a full quarter turn from one corner has steps 0, 45 and 90.
    std::vector<float> steps{0, span};
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (Vec2 c : corners) {
        Vec2 d = c - p;
        // A corner lying on the pivot has no direction, so it adds no step.
        if (d.Length() < kTiny) continue;
        float a = std::atan2(d.y, d.x) / kDegrees;
        // Adding 720 keeps the value positive for the start angles used here, because `fmod` keeps
        // the sign of its input. The result is how far the sweep has turned on reaching the
        // corner.
        float t = std::fmod((a - start) * sign + 720.f, 360.f);
        if (t > kTiny && t < span - kTiny) steps.push_back(t);
    }
    std::sort(steps.begin(), steps.end());
    uint32_t centre = m.Vert(p, UvAt(r, uv, p), rgba), prev = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        float a = (start + sign * steps[i]) * kDegrees;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 q = p + dir * ExitDistance(r, p, dir);
        uint32_t cur = m.Vert(q, UvAt(r, uv, q), rgba);
        if (i > 0) m.Tri(centre, prev, cur);
        prev = cur;
    }
}

void Filled(Mesh& m, const Sprite& s, const Rect& r, const ImageLook& look, uint32_t rgba) {
    const float a = std::clamp(look.fillAmount, 0.f, 1.f);
    if (a <= 0) return;
    const Rect& uv = s.uv;
    // The origin indexes the four-entry tables below, so it has to stay within 0 to 3.
    const int o = std::clamp(look.fillOrigin, 0, 3);
    const bool cw = look.clockwise;
    switch (look.fill) {
    case FillMethod::Horizontal: {
        // Rectangle and texture are cut by the same fraction, so the picture is uncovered, not
        // stretched. With origin 1, width 200 and amount 0.25, the part starts 150 in and is 50
        // wide, showing the last quarter of the texture.
        Rect part{o == 1 ? r.x + r.w * (1 - a) : r.x, r.y, r.w * a, r.h};
        m.Quad(part, {o == 1 ? uv.x + uv.w * (1 - a) : uv.x, uv.y, uv.w * a, uv.h}, rgba);
        return;
    }
    case FillMethod::Vertical: {
        // Origin 1 fills from the top; the other values fill from the bottom.
        bool fromBottom = o != 1;
        Rect part{r.x, fromBottom ? r.y + r.h * (1 - a) : r.y, r.w, r.h * a};
        m.Quad(part, {uv.x, fromBottom ? uv.y + uv.h * (1 - a) : uv.y, uv.w, uv.h * a}, rgba);
        return;
    }
    case FillMethod::Radial90: {
        // Angle 0 points right and -90 up. Origin 0 pivots on the bottom left corner and sweeps
        // clockwise from up to right; anticlockwise it starts at the far end, 90 degrees on, and
        // sweeps back over the same quarter.
        static constexpr float kStart[4] = {-90, 0, 90, 180};
        const Vec2 pivots[4] = {{r.x, r.y + r.h}, {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}};
        RadialFan(m, r, uv, pivots[o], cw ? kStart[o] : kStart[o] + 90, (cw ? 90 : -90) * a, rgba);
        return;
    }
    case FillMethod::Radial180: {
        // The pivot is the middle of one side, and the half turn covers the whole rectangle:
        // origin 0 goes from left over the top to right about the bottom middle.
        static constexpr float kStart[4] = {-180, -90, 0, 90};
        const Vec2 c = r.Center();
        const Vec2 pivots[4] = {{c.x, r.y + r.h}, {r.x, c.y}, {c.x, r.y}, {r.x + r.w, c.y}};
        RadialFan(m, r, uv, pivots[o], cw ? kStart[o] : kStart[o] + 180, (cw ? 180 : -180) * a, rgba);
        return;
    }
    case FillMethod::Radial360: {
        // A full turn is the whole rectangle, which two triangles cover without a fan.
        if (a >= 1) return m.Quad(r, uv, rgba);
        static constexpr float kStart[4] = {90, 0, -90, 180};
        RadialFan(m, r, uv, r.Center(), kStart[o], (cw ? 360 : -360) * a, rgba);
        return;
    }
    }
}

/// Corner points of a rounded rectangle, clockwise from the top-right corner's first point.
void RoundedContour(const Rect& r, float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    // A radius above half the shorter side would make the corner arcs overlap.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k) {
        float a0 = -90.f + 90.f * static_cast<float>(k);
        // Both ends of each arc are included, giving 4 * (segments + 1) points whatever the
        // radius; at radius 0 they repeat the corner. `RoundedRect` pairs contours by index and
        // relies on equal counts. `segments` must be above 0.
        for (int i = 0; i <= segments; ++i) {
            float a = (a0 + 90.f * static_cast<float>(i) / static_cast<float>(segments)) * kDegrees;
            out.push_back(centres[k] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
}

Rect Inflate(const Rect& r, float d) {
    Rect out{r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
    // Shrinking past nothing collapses the side onto its middle instead of turning it inside out:
    // width 4 with d = -3 becomes width 0 at the centre.
    if (out.w < 0) out = {r.x + r.w / 2, out.y, 0, out.h};
    if (out.h < 0) out = {out.x, r.y + r.h / 2, out.w, 0};
    return out;
}
} // namespace

void MeshBuilder::Quad(DrawList& list, TextureId tex, const Rect& rect, const Rect& uv, Color tint, float rotation,
                       Vec2 pivot) {
    // Without rotation no mesh is needed, so the quad goes straight to the list.
    if (rotation == 0) return list.AddQuad(tex, rect, uv, tint);
    Mesh m(tex);
    m.Quad(rect, uv, tint.Packed());
    m.Emit(list, rect, rotation, pivot);
}

void MeshBuilder::Image(DrawList& list, const Sprite& sprite, const Rect& rect, float ppu, const ImageLook& look,
                        Color tint) {
    // Nothing visible would come of an empty rectangle or a fully transparent tint, so nothing is
    // sent.
    if (rect.w <= 0 || rect.h <= 0 || tint.a <= 0) return;
    Mesh m(sprite.texture);
    const uint32_t rgba = tint.Packed();
    switch (look.type) {
    case ImageType::Simple:
        m.Quad(rect, sprite.uv, rgba);
        break;
    case ImageType::Sliced:
        Sliced(m, sprite, rect, ppu, look.fillCenter, rgba);
        break;
    case ImageType::Tiled:
        Tiled(m, sprite, rect, ppu, rgba);
        break;
    case ImageType::Filled:
        Filled(m, sprite, rect, look, rgba);
        break;
    }
    m.Emit(list, rect, look.rotation, look.pivot);
}

void MeshBuilder::RoundedRect(DrawList& list, const Rect& rect, float radius, Color color, float feather,
                              const Rounded* under) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    feather = std::max(feather, 0.f);
    radius = std::clamp(radius, 0.f, std::min(rect.w, rect.h) / 2);
    // Larger corners get more pieces, within limits: radius 12 gives 4 per corner, radius 60 stops
    // at 12. All the contours below must use this same number.
    const int segments = std::clamp(static_cast<int>(radius / 3), 2, 12);
    // The fade straddles the edge, half inside and half outside. A width of 100 with feather 2 is
    // solid over 98 and reaches zero alpha at 102.
    const Rect solidRect = Inflate(rect, -feather / 2);
    const float solidRadius = std::max(radius - feather / 2, 0.f);
    std::vector<Vec2> inner, outer, hole;
    RoundedContour(solidRect, solidRadius, segments, inner);
    RoundedContour(Inflate(rect, feather / 2), radius + feather / 2, segments, outer);
    if (under) {
        // Within both solid parts, and as round as the rounder of them: then it lies kHoleMargin inside each.
        const Rect within = Inflate(solidRect.Intersect(under->rect), -kHoleMargin);
        const float round = std::max({radius, solidRadius, under->radius});
        // If the area is too small for this rounding, `RoundedContour` would reduce the radius and
        // the corners would stick out further. The hole is then left out and the whole solid part
        // drawn.
        if (within.w > 0 && within.h > 0 && std::min(within.w, within.h) >= 2 * round)
            RoundedContour(within, round, segments, hole);
    }
    Mesh m(0);
    // The outer edge keeps the colour and loses only its alpha, so the fade does not shift towards
    // another colour.
    const uint32_t solid = color.Packed(), clear = color.WithAlpha(0).Packed();
    const auto n = static_cast<uint32_t>(inner.size());
    // Without a hole, a fan from the centre fills the solid part; with one, a strip between the two contours.
    const uint32_t centre = hole.empty() ? m.Vert(rect.Center(), {}, solid) : 0;
    // Inner and outer points alternate: inner i is at `first` + 2i and its outer partner one
    // later. The centre vertex, when there is one, comes before them and moves `first` to 1; the
    // hole's points follow all the pairs.
    const uint32_t first = m.Vert(inner[0], {}, solid);
    m.Vert(outer[0], {}, clear);
    for (uint32_t i = 1; i < n; ++i) {
        m.Vert(inner[i], {}, solid);
        m.Vert(outer[i], {}, clear);
    }
    const uint32_t firstHole = first + 2 * n;
    for (const Vec2& p : hole)
        m.Vert(p, {}, solid);
    for (uint32_t i = 0; i < n; ++i) {
        // Wraps round, so the last point joins the first and closes the ring.
        const uint32_t j = (i + 1) % n;
        const uint32_t in = first + 2 * i, next = first + 2 * j;
        if (hole.empty()) {
            m.Tri(centre, in, next);
        } else {
            m.Tri(in, next, firstHole + j);
            m.Tri(in, firstHole + j, firstHole + i);
        }
        // With no feather both contours coincide and the strip would have no area.
        if (feather > 0) {
            m.Tri(in, in + 1, next + 1);
            m.Tri(in, next + 1, next);
        }
    }
    m.Emit(list, rect, 0, {});
}

void MeshBuilder::Shadow(DrawList& list, const Rect& rect, float radius, float blur, Vec2 offset, Color color,
                         const Rounded* under) {
    // The blur serves as the feather: at 8, the shadow is solid up to 4 inside its moved edge and
    // gone 4 outside. `under` is not moved by the offset.
    RoundedRect(list, {rect.x + offset.x, rect.y + offset.y, rect.w, rect.h}, radius, color, blur, under);
}

} // namespace hv
