#pragma once
/// A picture, or without one a shape: a rounded panel with an optional vertical gradient, trim and soft shadow.
///
/// With `sprite` it draws the named picture Simple, Sliced, Tiled or Filled (see MeshBuilder), greyed when
/// `desaturate` is set, keeping its aspect when `preserveAspect` is. Without one it fills its rectangle with `color`
/// (to `gradient` at the bottom when that is given), rounds the corners by `radius` units, draws `border` units of
/// `borderColor` inside the edge and a shadow `shadow` units wide under it. Filled shapes fill by `fillAmount`.
#include "engine/Ui.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/WidgetFields.h"
#include <optional>
#include <vector>

namespace hv {

struct ImageLook;

class Image : public Graphic {
public:
    static void Describe(Class<Image>& c);

    SpriteName sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool clockwise = true;
    float fillAmount = 1;
    bool fillCenter = true;
    bool preserveAspect = false;
    bool desaturate = false;
    float radius = 0;
    std::optional<Color> gradient;
    float border = 0;
    Color borderColor = Color::Rgb(0xF5C542);
    float shadow = 0;
    Color shadowColor = Color::Rgb(0x000000, 0.45f);

    void SetSprite(const std::string& name);
    void SetFillAmount(float amount);
    void SetDesaturate(bool grey);
    /// The picture's own size in units, if it has one.
    std::optional<Vec2> NativeSize() const;
    void SetNativeSize();

    void Draw(DrawContext& ctx) override;

private:
    /// Everything a shape's mesh depends on but where it sits.
    struct ShapeKey {
        Vec2 size;
        Color tint, color, gradient, borderColor, shadowColor;
        float scale, alpha, radius, border, shadow, fillAmount;
        int fillOrigin;
        ImageType type;
        FillMethod fillMethod;
        bool hasGradient, desaturate, clockwise, recoloured;
        bool operator==(const ShapeKey&) const = default;
    };
    /// The last shape drawn, and where: drawn again, moved if need be, for as long as its key holds.
    struct ShapeMesh {
        std::optional<ShapeKey> key;
        Vec2 at;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    /// The look of the fill fields, for the mesh builder.
    ImageLook FillLook() const;
    void DrawSprite(DrawContext& ctx, const Rect& rect, float rotation, Color tint);
    void DrawCachedShape(DrawContext& ctx, const Rect& rect, Color tint);
    void DrawShape(DrawContext& ctx, Rect rect, Color tint);
    ShapeMesh mShape;
    KeptSprite mSprite;
};

} // namespace hv
