#pragma once
// A picture ready to draw: a region of a texture, its size in UI units and its nine-slice borders.
#include "engine/draw/DrawList.h"

namespace hv {

/// Nine-slice borders in UI units, measured inwards from each edge.
struct SpriteBorders {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
    bool operator==(const SpriteBorders&) const = default;
};

struct Sprite {
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};
    Vec2i pixels; // size of the bitmap behind it
    Vec2 size;    // native size in units
    SpriteBorders borders;
};

} // namespace hv
