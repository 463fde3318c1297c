/*
 * Draws a sprite through the sprite store, or else a plain shape layered from shadow, border and
 * fill. Draw chooses the path: sprites go to the mesh builder with their rotation, upright shapes
 * come from a cache kept in mShape, and turned shapes are built upright in a scratch list and then
 * rotated. The setters mark the world dirty only on a real change. All drawing here is in window
 * pixels with y down.
 */
#include "engine/widgets/Image.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Geometry.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace hv {

namespace {
constexpr int kMaxCornerSegments = 12;
constexpr float kShadowDrop = 0.4f; // of the shadow width, downwards

Color Grey(Color c) {
    // The weights add up to 1, so white stays white and a colour that is already grey keeps its
    // level.
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

/// A rounded rectangle whose colour runs from `top` to `bottom`, with a one-pixel soft edge.
void GradientPanel(DrawList& list, const Rect& r, float radius, Color top, Color bottom) {
    if (r.w <= 0 || r.h <= 0) return;
    if (top == bottom) {
        MeshBuilder::RoundedRect(list, r, radius, top);
        return;
    }
    // Half the shorter side is the most a corner can take before neighbouring arcs would cross.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    // About one segment for every 3 pixels of radius: radius 20 gives 6, while radius 60 would
    // give 20 and is held at 12.
    const int segments = std::clamp(static_cast<int>(radius / 3), 2, kMaxCornerSegments);
    auto colourAt = [&](float y) { return Lerp(top, bottom, (y - r.y) / r.h).Packed(); };
    // Corner centres clockwise from the top left (y down), each sweeping a quarter turn.
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    Vec2 mid = r.Center();
    // Vertex 0 is the hub of a triangle fan; the outline follows from vertex 1.
    v.push_back({mid.x, mid.y, colourAt(mid.y), 0, 0});
    for (int corner = 0; corner < 4; ++corner) {
        // With y down, an angle of pi points left and 1.5 pi points up, so the top left corner
        // sweeps from its left side to its top and the next corner carries on from there.
        float start = std::numbers::pi_v<float> * (1.f + 0.5f * static_cast<float>(corner));
        for (int s = 0; s <= segments; ++s) {
            float a = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(s) / static_cast<float>(segments);
            Vec2 p{centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius};
            v.push_back({p.x, p.y, colourAt(p.y), 0, 0});
        }
    }
    // The hub is left out of the count, so `i % n + 1` joins the last outline vertex back to
    // vertex 1: with n = 12, i = 12 gives 1.
    auto n = static_cast<uint32_t>(v.size() - 1);
    for (uint32_t i = 1; i <= n; ++i)
        idx.insert(idx.end(), {0, i, i % n + 1});
    list.AddTriangles(0, v.data(), v.size(), idx.data(), idx.size());
}

/// Copies what `scratch` holds into `list`, turned `degrees` clockwise about `pivot` (pixels).
void EmitRotated(DrawList& list, const DrawList& scratch, float degrees, Vec2 pivot) {
    float rad = degrees * std::numbers::pi_v<float> / 180.f, c = std::cos(rad), sn = std::sin(rad);
    const auto& all = scratch.Indices();
    for (const DrawBatch& b : scratch.Batches()) {
        // A batch's indices count from its first vertex.
        std::vector<Vertex> verts(scratch.Vertices().begin() + b.firstVertex,
                                  scratch.Vertices().begin() + b.firstVertex + b.vertexCount);
        for (Vertex& v : verts) {
            float dx = v.x - pivot.x, dy = v.y - pivot.y;
            // Since y points down, this form turns clockwise for positive angles: at 90 degrees a
            // point to the right of the pivot moves below it.
            v.x = pivot.x + dx * c - dy * sn;
            v.y = pivot.y + dx * sn + dy * c;
        }
        std::vector<uint32_t> idx(all.begin() + b.firstIndex, all.begin() + b.firstIndex + b.indexCount);
        list.AddTriangles(b.texture, verts.data(), verts.size(), idx.data(), idx.size());
    }
}

Rect Inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.f, r.w - 2 * by), std::max(0.f, r.h - 2 * by)};
}

/// The part of `r` a horizontal or vertical fill shows (y down: vertical fills grow from the bottom for origin 0).
Rect FilledPart(Rect r, FillMethod method, int origin, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (method == FillMethod::Horizontal) {
        float w = r.w * amount;
        // Origin 1 keeps the right edge in place: 200 wide at amount 0.25 moves x by 150 and
        // leaves a width of 50.
        if (origin == 1) r.x += r.w - w;
        r.w = w;
    } else if (method == FillMethod::Vertical) {
        float h = r.h * amount;
        if (origin == 0) r.y += r.h - h;
        r.h = h;
    }
    return r;
}
} // namespace

void Image::Describe(Class<Image>& c) {
    c.Extends<Graphic>();
    c.Field("sprite", &Image::sprite);
    c.Field("type", &Image::type);
    c.Field("fillMethod", &Image::fillMethod);
    c.Field("fillOrigin", &Image::fillOrigin);
    c.Field("clockwise", &Image::clockwise);
    c.Field("fillAmount", &Image::fillAmount);
    c.Field("fillCenter", &Image::fillCenter);
    c.Field("preserveAspect", &Image::preserveAspect);
    c.Field("desaturate", &Image::desaturate);
    c.Field("radius", &Image::radius);
    c.Field("gradient", &Image::gradient);
    c.Field("border", &Image::border);
    c.Field("borderColor", &Image::borderColor);
    c.Field("shadow", &Image::shadow);
    c.Field("shadowColor", &Image::shadowColor);
}

void Image::SetSprite(const std::string& name) {
    if (sprite.name == name) return;
    sprite.name = name;
    geometry::MarkDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so going from 1.5 to 2 counts as no change and causes no
    // redraw.
    amount = std::clamp(amount, 0.f, 1.f);
    if (fillAmount == amount) return;
    fillAmount = amount;
    geometry::MarkDirty();
}

void Image::SetDesaturate(bool grey) {
    if (desaturate == grey) return;
    desaturate = grey;
    geometry::MarkDirty();
}

std::optional<Vec2> Image::NativeSize() const {
    auto* draw = DrawServices::Current();
    // An empty result means the size is unknown, and SetNativeSize then leaves the object as it
    // is.
    if (!draw || sprite.Empty()) return std::nullopt;
    return draw->Sprites().NativeSize(sprite.name);
}

void Image::SetNativeSize() {
    if (auto s = NativeSize()) Obj().SetSize(*s);
}

// Shared by sprites and radial fills of plain shapes. Rotation is left out because only DrawSprite
// passes it on; a turned shape is rotated after it has been built.
ImageLook Image::FillLook() const {
    ImageLook look;
    look.type = type;
    look.fill = fillMethod;
    look.fillOrigin = fillOrigin;
    look.clockwise = clockwise;
    look.fillAmount = fillAmount;
    return look;
}

void Image::Draw(DrawContext& ctx) {
    auto frame = geometry::FrameOf(Obj(), ctx);
    Color tint = color;
    tint.a *= ctx.alpha;
    // The object's own colour governs the whole image: at zero alpha the border and shadow are not
    // drawn either.
    if (tint.a <= 0) return;
    if (!sprite.Empty()) {
        // The tint is greyed as well as the picture, or a coloured tint would bring colour back
        // into it.
        DrawSprite(ctx, frame.rect, frame.rotation, desaturate ? Grey(tint) : tint);
        return;
    }
    // Turned shapes bypass the cache, which can only shift its vertices, not rotate them.
    if (frame.rotation == 0) {
        DrawCachedShape(ctx, frame.rect, desaturate ? Grey(tint) : tint);
        return;
    }
    // Shapes are built upright, then turned with the object.
    DrawList scratch;
    DrawContext upright{scratch, ctx.scale, ctx.heightPx, ctx.alpha, ctx.recoloured};
    DrawShape(upright, frame.rect, desaturate ? Grey(tint) : tint);
    EmitRotated(ctx.list, scratch, frame.rotation, frame.rect.Center());
}

void Image::DrawSprite(DrawContext& ctx, const Rect& rect, float rotation, Color tint) {
    auto* draw = DrawServices::Current();
    if (!draw) return;
    auto s = draw->Sprites().Request(mSprite, sprite.name, ctx.scale, desaturate);
    if (!s) return;
    Rect r = rect;
    if (preserveAspect && s->size.x > 0 && s->size.y > 0) {
        // The smaller ratio makes the whole picture fit: 100 x 50 in a 300 x 100 box gives k = 2,
        // so 200 x 100, centred with 50 free on each side.
        float k = std::min(r.w / s->size.x, r.h / s->size.y);
        Vec2 size{s->size.x * k, s->size.y * k};
        r = {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2, size.x, size.y};
    }
    ImageLook look = FillLook();
    look.fillCenter = fillCenter;
    look.rotation = rotation;
    MeshBuilder::Image(ctx.list, *s, r, ctx.scale, look, tint);
}

void Image::DrawCachedShape(DrawContext& ctx, const Rect& rect, Color tint) {
    // Position is left out of the key, so a shape that only moves is reused. A field that
    // DrawShape comes to read must be added here, or changing it would go on showing the old
    // shape.
    const ShapeKey key{{rect.w, rect.h}, tint,        color,         gradient.value_or(Color{}),
                       borderColor,      shadowColor, ctx.scale,     ctx.alpha,
                       radius,           border,      shadow,        fillAmount,
                       fillOrigin,       type,        fillMethod,    gradient.has_value(),
                       desaturate,       clockwise,   ctx.recoloured};
    if (mShape.key != key) {
        // Built where it is, so that a shape drawn in place is exactly what building it afresh would give.
        DrawList scratch;
        DrawContext here{scratch, ctx.scale, ctx.heightPx, ctx.alpha, ctx.recoloured};
        DrawShape(here, rect, tint);
        mShape.key = key;
        mShape.at = {rect.x, rect.y};
        mShape.vertices = scratch.Vertices();
        // Batch indices are rebased to count from the start of the copied vertices, so index 4 in
        // a batch starting at vertex 100 is stored as 104 and one call can draw the lot.
        mShape.indices.clear();
        // A shape is all of the white texture: one batch, unless it drew nothing.
        for (const DrawBatch& b : scratch.Batches())
            for (uint32_t i = 0; i < b.indexCount; ++i)
                mShape.indices.push_back(b.firstVertex + static_cast<uint32_t>(scratch.Indices()[b.firstIndex + i]));
    }
    // The key is stored for an empty shape too, so a shape that draws nothing is not rebuilt on
    // every draw.
    if (mShape.indices.empty()) return;
    // How far the shape has moved since it was built: cached at x = 40 and now drawn at x = 55, it
    // is shifted by 15.
    const Vec2 by{rect.x - mShape.at.x, rect.y - mShape.at.y};
    if (by.x == 0 && by.y == 0) {
        ctx.list.AddTriangles(0, mShape.vertices.data(), mShape.vertices.size(), mShape.indices.data(),
                              mShape.indices.size());
        return;
    }
    ctx.list.AddTriangles(0, mShape.vertices.data(), mShape.vertices.size(), mShape.indices.data(),
                          mShape.indices.size(), by);
}

void Image::DrawShape(DrawContext& ctx, Rect rect, Color tint) {
    float alpha = ctx.alpha;
    if (type == ImageType::Filled) {
        // A radial fill ends here; radius, gradient, border and shadow apply only to the shapes
        // below.
        if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
            // Radial fills of a plain shape: the white texture through the sprite mesh.
            Sprite white;
            white.size = {1, 1};
            MeshBuilder::Image(ctx.list, white, rect, ctx.scale, FillLook(), tint);
            return;
        }
        // The rectangle is cut before any layer is built, so the border and shadow follow the
        // visible part and not the full box.
        rect = FilledPart(rect, fillMethod, fillOrigin, fillAmount);
        if (rect.w <= 0 || rect.h <= 0) return;
    }
    const float r = radius * ctx.scale;
    // Without a gradient this goes through the same alpha and grey steps as the tint and comes out
    // equal to it, which lets GradientPanel take its single-colour path.
    Color bottom = gradient ? *gradient : color;
    bottom.a *= alpha;
    if (desaturate) bottom = Grey(bottom);
    Color bc = borderColor;
    bc.a *= alpha;
    const float b = border > 0 ? border * ctx.scale : 0;
    // The fill's radius shrinks by the border width so that both curves share a centre: radius 12
    // with a border of 3 leaves 9.
    const Rounded fill{Inset(rect, b), std::max(0.f, r - b)};
    // A layer under an opaque one leaves out what that one hides: the shadow under the panel, the border under
    // its fill.
    const bool fillOpaque = !ctx.recoloured && tint.a >= 1 && bottom.a >= 1;
    std::optional<Rounded> panel;
    // An opaque border means the full outline hides the shadow; otherwise only an opaque fill
    // does, and only within its inset. With neither, the shadow is drawn whole because it would
    // show through.
    if (border > 0 && bc.a >= 1 && !ctx.recoloured)
        panel = Rounded{rect, r};
    else if (fillOpaque)
        panel = fill;
    if (shadow > 0) {
        float blur = shadow * ctx.scale;
        Color sc = shadowColor;
        sc.a *= alpha * tint.a / std::max(color.a, 1e-3f);
        MeshBuilder::Shadow(ctx.list, rect, r, blur, {0, blur * kShadowDrop}, sc, panel ? &*panel : nullptr);
    }
    // The border is a full rounded rectangle with the fill laid over it. Its middle is left out
    // only under an opaque fill, so a translucent fill blends with the border colour beneath.
    if (border > 0)
        MeshBuilder::RoundedRect(ctx.list, rect, r, desaturate ? Grey(bc) : bc, 1, fillOpaque ? &fill : nullptr);
    // Drawn last because it has to lie over both the shadow and the border.
    GradientPanel(ctx.list, fill.rect, fill.radius, tint, bottom);
}

HV_COMPONENT(Image);

} // namespace hv
