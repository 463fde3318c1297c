// Colour bled under transparent pixels: each pass gives the transparent pixels beside solid ones the mean colour of
// those neighbours, reading only what was solid when the pass began, and no alpha changes.
#include "engine/draw/ImageOps.h"
#include <array>
#include <cstddef>
#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(ImageOps, BleedingFillsOnePixelRingAPassFromWhatWasSolidBefore) {
    // 4 x 3, two solid pixels in the left column; the rest transparent black.
    constexpr int w = 4, h = 3;
    std::vector<uint8_t> rgba(w * h * 4, 0);
    const auto set = [&](int x, int y, std::array<uint8_t, 4> p) {
        std::copy(p.begin(), p.end(), rgba.begin() + ((static_cast<std::ptrdiff_t>(y) * w) + x) * 4);
    };
    set(0, 0, {200, 0, 0, 255});
    set(0, 1, {100, 50, 0, 128});
    ImageOps::BleedTransparent(rgba, w, h, 2);

    using Rgb = std::array<int, 3>;
    const Rgb expected[h][w] = {
        {{200, 0, 0}, {150, 25, 0}, {150, 25, 0}, {0, 0, 0}},
        {{100, 50, 0}, {150, 25, 0}, {133, 33, 0}, {0, 0, 0}}, // (2, 1) sees the three filled in the first pass
        {{100, 50, 0}, {100, 50, 0}, {125, 37, 0}, {0, 0, 0}}, // the last column is a third pass away
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const uint8_t* p = rgba.data() + ((static_cast<std::ptrdiff_t>(y) * w) + x) * 4;
            EXPECT_EQ((Rgb{p[0], p[1], p[2]}), expected[y][x]);
            EXPECT_EQ(p[3], x == 0 && y == 0 ? 255 : x == 0 && y == 1 ? 128 : 0);
        }
}

} // namespace
} // namespace hv
