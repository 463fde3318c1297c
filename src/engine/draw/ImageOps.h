#pragma once
// Operations on RGBA8 pixel buffers (straight alpha, rows top to bottom) that the drawing code needs once per
// picture: scaling, a grey copy, outlines and colour bleeding under transparent pixels.
#include <cstdint>
#include <vector>

namespace hv {

class ImageOps {
public:
    /// Area-averaged resize with alpha weighting, so transparent pixels do not darken edges. Sizes must be > 0.
    static std::vector<uint8_t> Resize(const uint8_t* src, int sw, int sh, int dw, int dh);
    /// Luminance grey in place; alpha kept.
    static void Desaturate(std::vector<uint8_t>& rgba);
    /// A white silhouette grown by `radius` pixels on every side: the result is (w + 2r) x (h + 2r).
    static std::vector<uint8_t> Outline(const uint8_t* rgba, int w, int h, int radius);
    /// Gives fully transparent pixels the colour of their opaque neighbours (a few passes), so that linear
    /// filtering at the edge of a shape does not blend towards black.
    static void BleedTransparent(std::vector<uint8_t>& rgba, int w, int h, int passes = 2);
};

} // namespace hv
