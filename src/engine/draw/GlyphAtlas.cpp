/*
 * Answers glyph lookups from a cache keyed by a packed 64-bit number; on a miss it rasterises the
 * character, outlines it if asked and places it on a texture page. `Get` calls `Make`, which calls
 * `Store`. `Store` may empty all the pages, and `Get` learns of that only by comparing
 * `mGeneration` before and after, so the counter must change with every such clear.
 */
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/FrameProfile.h"
#include "engine/draw/ImageOps.h"

namespace hv {

GlyphAtlas::GlyphAtlas(IRenderer& renderer, IFontRasterizer& fonts, int pageSize, int maxPages)
    : mFonts(fonts), mAtlas(renderer, pageSize, maxPages, TextureAtlas::Gutter::Clear) {}

uint64_t GlyphAtlas::Key(Font font, char32_t cp, int pixelSize, int outlinePx) {
    // The fields must not overlap: 21 bits hold the character, 10 the size, 9 the outline, and the
    // font sits above them. Size 512 sets bit 30, just below the outline's first bit, so a size
    // limit above 1023 would need new shifts.
    return static_cast<uint64_t>(cp) | static_cast<uint64_t>(pixelSize) << 21 | static_cast<uint64_t>(outlinePx) << 31 |
           static_cast<uint64_t>(font) << 40;
}

std::optional<GlyphEntry> GlyphAtlas::Get(Font font, char32_t cp, int pixelSize, int outlinePx) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outlinePx = std::clamp(outlinePx, 0, kMaxOutline);
    uint64_t key = Key(font, cp, pixelSize, outlinePx);
    if (auto it = mCache.find(key); it != mCache.end()) {
        if (!it->second.present) return std::nullopt;
        return it->second.entry;
    }
    uint32_t generation = mGeneration;
    Slot slot = Make(font, cp, pixelSize, outlinePx);
    // A full atlas was dropped while making this glyph: the cache was cleared with it.
    if (generation != mGeneration) mCache.clear();
    mCache.emplace(key, slot);
    if (!slot.present) return std::nullopt;
    return slot.entry;
}

std::optional<AtlasEntry> GlyphAtlas::Store(int w, int h, const uint8_t* rgba) {
    if (auto e = mAtlas.Add(w, h, rgba)) return e;
    mAtlas.Clear();
    ++mGeneration;
    return mAtlas.Add(w, h, rgba);
}

GlyphAtlas::Slot GlyphAtlas::Make(Font font, char32_t cp, int pixelSize, int outlinePx) {
    profile::Scope scope(profile::Phase::Glyphs);
    std::optional<GlyphBitmap> bmp = mFonts.Rasterize(font, cp, pixelSize);
    if (!bmp) return {};
    Slot slot;
    slot.present = true;
    GlyphEntry& e = slot.entry;
    if (bmp->w <= 0 || bmp->h <= 0 || bmp->rgba.size() < static_cast<size_t>(bmp->w) * bmp->h * 4) return slot;
    int w = bmp->w, h = bmp->h;
    e.left = bmp->left;
    e.top = bmp->top;
    e.color = bmp->color;
    std::vector<uint8_t> pixels = std::move(bmp->rgba);
    if (outlinePx > 0) {
        pixels = ImageOps::Outline(pixels.data(), w, h, outlinePx);
        w += 2 * outlinePx;
        h += 2 * outlinePx;
        // The outline adds a margin on every side, and `top` counts upwards. With a 2 pixel
        // outline, left 1, top 10 and width 8 become -1, 12 and 12.
        e.left -= outlinePx;
        e.top += outlinePx;
        e.color = false;
    }
    auto placed = Store(w, h, pixels.data());
    if (!placed) return slot; // larger than a page: drawn as blank rather than failing the label
    e.texture = placed->texture;
    e.uv = placed->uv;
    e.w = w;
    e.h = h;
    return slot;
}

} // namespace hv
