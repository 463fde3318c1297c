#pragma once
// A picture ready to draw: a region of a texture, its size in UI units and its nine-slice borders; and what a
// graphic keeps of the one it drew last.
#include "engine/draw/DrawList.h"
#include <cstdint>
#include <string>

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

/// What one graphic was last given for a picture, with what it asked: the store answers from it while that picture
/// has not changed (SpriteStore::Request).
struct KeptSprite {
    std::string name;
    float scale = 0;
    bool grey = false;
    uint64_t store = 0;            // which store answered; 0 while nothing is kept
    const void* picture = nullptr; // that store's record of the picture
    uint64_t generation = 0;       // the picture's, when it answered
    Sprite sprite;
};

} // namespace hv
