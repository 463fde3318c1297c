#pragma once
// Geometry for pictures and panels, as widgets draw them. Everything is in window pixels (y down).
//
// Contract:
// - `Image` draws a sprite into `rect` the way `look` says: stretched (Simple), nine-sliced (Sliced: borders keep
//   their size in units, times pixelsPerUnit, and shrink together when the rect is too small), repeated at native
//   size (Tiled: one quad a tile, so texture coordinates stay within 0..1), or partly shown (Filled).
// - Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 corner 0 bottom-left,
//   1 top-left, 2 top-right, 3 bottom-right; Radial180 edge 0 bottom, 1 left, 2 top, 3 right; Radial360 start
//   0 bottom, 1 right, 2 top, 3 left. `clockwise` is as seen on screen.
// - Rotation is in degrees, clockwise on screen, about `pivot` (0..1 across the rect from its top left).
// - A grey look is the sprite store's business (SpriteStore::Find with grey): pass that sprite here.
// - `RoundedRect` fills a rounded rectangle whose edge fades out over `feather` pixels (1 gives a smooth edge);
//   `Shadow` is the same shape, offset and widely feathered, to go under a panel. Given `under`, an opaque rounded
//   rectangle that is drawn over it next, either leaves undrawn a part that lies kHoleMargin pixels inside both,
//   which nobody would see: on a software renderer every pixel drawn costs, seen or not.
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"

namespace hv {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct ImageLook {
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool clockwise = true;
    float fillAmount = 1;
    bool fillCenter = true; // sliced: draw the middle part
    float rotation = 0;
    Vec2 pivot{0.5f, 0.5f};
};

/// A rounded rectangle's rectangle and corner radius.
struct Rounded {
    Rect rect;
    float radius = 0;
};

class MeshBuilder {
public:
    static constexpr int kMaxTiles = 4096;
    static constexpr float kHoleMargin = 2; // pixels between a hole left under a cover and the cover's edge

    static void Image(DrawList& list, const Sprite& sprite, const Rect& rect, float pixelsPerUnit,
                      const ImageLook& look, Color tint);
    /// One textured quad, optionally rotated about `pivot`.
    static void Quad(DrawList& list, TextureId tex, const Rect& rect, const Rect& uv, Color tint, float rotation = 0,
                     Vec2 pivot = {0.5f, 0.5f});
    static void RoundedRect(DrawList& list, const Rect& rect, float radius, Color color, float feather = 1,
                            const Rounded* under = nullptr);
    static void Shadow(DrawList& list, const Rect& rect, float radius, float blur, Vec2 offset, Color color,
                       const Rounded* under = nullptr);
};

} // namespace hv
