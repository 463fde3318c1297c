/*
 * Checks the path from packing rectangles to cached glyphs: a bare packer first, then atlas pages
 * held as textures, then glyph bitmaps kept on such pages. The fake renderer keeps texture pixels
 * in memory, so a test can read back what landed on a page, and the fake font counts the glyphs it
 * draws, which shows what came from the cache. Several tests fill a store until it refuses, opens
 * another page or starts over. A changed generation marks that earlier texture coordinates no
 * longer hold.
 */
#include "DrawFakes.h"
#include "engine/draw/AtlasPacker.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/ImageOps.h"
#include "engine/draw/TextureAtlas.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace hv {
namespace {

// Edges are exclusive, so neighbours sharing a border do not overlap: with a 7 wide rectangle at x
// 0 and another at x 7, 7 < 0 + 7 is false.
bool Overlap(Vec2i a, Vec2i as, Vec2i b, Vec2i bs) {
    return a.x < b.x + bs.x && b.x < a.x + as.x && a.y < b.y + bs.y && b.y < a.y + as.y;
}

TEST(AtlasPacker, PlacesMixedSizesWithoutOverlapUntilFull) {
    AtlasPacker packer(256, 256);
    std::vector<std::pair<Vec2i, Vec2i>> placed;
    for (int i = 0;; ++i) {
        // Widths run from 7 to 35 and heights from 5 to 27, in a fixed order: i = 1 gives 20 x 12,
        // i = 3 gives 17 x 26.
        Vec2i size{7 + i * 13 % 29, 5 + i * 7 % 23};
        auto at = packer.Insert(size.x, size.y);
        if (!at) break;
        ASSERT_GE(at->x, 0);
        ASSERT_GE(at->y, 0);
        ASSERT_LE(at->x + size.x, 256);
        ASSERT_LE(at->y + size.y, 256);
        for (auto& [p, s] : placed)
            ASSERT_FALSE(Overlap(p, s, *at, size)) << "rectangle " << i;
        placed.emplace_back(*at, size);
    }
    EXPECT_GT(packer.Occupancy(), 0.7f) << "the skyline should use most of the page";
    packer.Reset();
    EXPECT_TRUE(packer.Insert(256, 256));
    EXPECT_FALSE(packer.Insert(1, 1));
    EXPECT_FALSE(packer.Insert(0, 5));
}

TEST(TextureAtlas, OpensPagesAsNeededUpToItsLimit) {
    test::FakeRenderer gpu;
    TextureAtlas atlas(gpu, 68, 2, TextureAtlas::Gutter::Clear); // the last rows are the white patch's
    std::vector<uint8_t> block(30 * 30 * 4, 255);
    std::vector<AtlasEntry> entries;
    // Two entries of 32 span 64 of the 68 pixels each way, which leaves no room for a third. With
    // two pages the ninth Add returns nothing and ends the loop.
    while (auto e = atlas.Add(30, 30, block.data()))
        entries.push_back(*e);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(entries.size(), 8u); // 32 x 32 with the gutter: four a page
    EXPECT_NE(entries.front().texture, entries.back().texture);
    EXPECT_FALSE(atlas.Add(70, 10, block.data())) << "larger than a page";
    EXPECT_FALSE(atlas.Add(10, 66, block.data())) << "into the white patch";
    const AtlasEntry& e = entries[1];
    EXPECT_FLOAT_EQ(e.uv.x, e.pos.x / 68.f);
    EXPECT_FLOAT_EQ(e.uv.w, 30 / 68.f);
    // A clear gutter keeps coverage inside the entry only.
    EXPECT_EQ(gpu.AlphaAt(e.texture, e.pos.x, e.pos.y), 255);
    EXPECT_EQ(gpu.AlphaAt(e.texture, e.pos.x - 1, e.pos.y), 0);
    // Every page has white where it says, untouched by what was packed.
    for (const AtlasEntry& page : {entries.front(), entries.back()}) {
        const auto white = atlas.PlainTexel(page.texture);
        ASSERT_TRUE(white);
        // The coordinates point at a corner between texels, so the four texels around it must all
        // be white for a filtered sample there to stay white. Rounding absorbs the float error of
        // going to a fraction of 68 and back.
        const auto x = static_cast<int>(std::lround(white->x * 68)), y = static_cast<int>(std::lround(white->y * 68));
        for (auto [dx, dy] : {std::pair{-1, -1}, {0, 0}, {-1, 0}, {0, -1}})
            EXPECT_EQ(gpu.AlphaAt(page.texture, x + dx, y + dy), 255);
    }
    EXPECT_FALSE(atlas.PlainTexel(entries.back().texture + 1));
    uint32_t generation = atlas.Generation();
    atlas.Clear();
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_TRUE(gpu.textures.empty());
    EXPECT_NE(atlas.Generation(), generation);
}

TEST(GlyphAtlas, CachesGlyphsAndRemembersMissingOnes) {
    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 256, 2);
    auto a = atlas.Get(Font::Body, 'A', 20);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->w, 10);
    EXPECT_EQ(atlas.Get(Font::Body, 'A', 20)->uv, a->uv);
    EXPECT_NE(atlas.Get(Font::Body, 'A', 40)->uv, a->uv) << "each pixel size is its own bitmap";
    EXPECT_FALSE(atlas.Get(Font::Body, 0x1F600, 20));
    EXPECT_FALSE(atlas.Get(Font::Body, 0x1F600, 20));
    // The two are A at 20 and at 40 pixels. The repeat at 20 came from the cache, and the fake
    // font returns before counting a character its face lacks.
    EXPECT_EQ(fonts.rasterized, 2);
    auto space = atlas.Get(Font::Body, ' ', 20);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->w, 0);
}

TEST(GlyphAtlas, OutlineGrowsTheGlyphOnEverySide) {
    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 256, 2);
    auto plain = atlas.Get(Font::Emoji, 0x1F600, 20);
    auto outlined = atlas.Get(Font::Emoji, 0x1F600, 20, 3);
    ASSERT_TRUE(plain && outlined);
    // The emoji is 20 x 16 at this size, so the outlined one is 26 x 22. Top counts upwards, hence
    // plus 3 where left takes minus 3.
    EXPECT_EQ(outlined->w, plain->w + 6);
    EXPECT_EQ(outlined->h, plain->h + 6);
    EXPECT_EQ(outlined->left, plain->left - 3);
    EXPECT_EQ(outlined->top, plain->top + 3);
    EXPECT_TRUE(plain->color);
    EXPECT_FALSE(outlined->color) << "outlines are tinted with the outline colour";
}

/// Every pixel of the grown bitmap takes the most any source pixel's disc gives it there: the disc of a pixel of
/// coverage a is a at up to `radius` pixels away, fading to nothing over the next one.
std::vector<uint8_t> OutlineByHand(const std::vector<uint8_t>& rgba, int w, int h, int radius) {
    const int ow = w + 2 * radius, oh = h + 2 * radius;
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh * 4, 255);
    for (int ty = 0; ty < oh; ++ty)
        for (int tx = 0; tx < ow; ++tx) {
            float best = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float dx = static_cast<float>(tx - radius - x), dy = static_cast<float>(ty - radius - y);
                    // Full up to radius - 0.5 from the pixel's centre, nothing from radius + 0.5
                    // on. A lone solid pixel with radius 1 gives 255 in the middle, 128 beside it
                    // (255 * 0.5, rounded) and 22 at the corners, 1.41 away.
                    const float edge = std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                    const float a = rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] * edge;
                    best = std::max(best, std::floor(a + 0.5f));
                }
            out[(static_cast<size_t>(ty) * ow + tx) * 4 + 3] = static_cast<uint8_t>(best);
        }
    return out;
}

TEST(GlyphAtlas, AnOutlineIsEachPixelsDiscOfItsCoverage) {
    std::mt19937 random(11);
    for (const auto& [w, h, radius] : {std::tuple{1, 1, 1}, {5, 3, 1}, {7, 9, 2}, {12, 6, 3}, {4, 4, 6}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h << " radius " << radius);
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
        for (size_t i = 3; i < rgba.size(); i += 4) // clear, solid and partly covered pixels, edges included
            rgba[i] = std::array<uint8_t, 4>{0, 255, 128, static_cast<uint8_t>(random() % 256)}[random() % 4];
        EXPECT_EQ(ImageOps::Outline(rgba.data(), w, h, radius), OutlineByHand(rgba, w, h, radius));
    }
}

TEST(GlyphAtlas, StartsOverWhenFullAndSaysSo) {
    test::FakeRenderer gpu;
    test::FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 128, 1);
    uint32_t generation = atlas.Generation();
    // Each letter is 20 x 32, so 26 of them need 16640 pixels where the one page has 16384. The
    // atlas must start over on the way, and the Get that forces it must still return its glyph.
    for (char32_t c = 'A'; c <= 'Z'; ++c)
        ASSERT_TRUE(atlas.Get(Font::Body, c, 40));
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_LT(atlas.CachedCount(), 26u);
    // Whatever survived is on the live page.
    auto z = atlas.Get(Font::Body, 'Z', 40);
    EXPECT_TRUE(gpu.textures.count(z->texture));
}

} // namespace
} // namespace hv
