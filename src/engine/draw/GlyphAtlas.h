#pragma once
// Glyph bitmaps on shared texture pages, made once for each face, pixel size, character and outline width.
//
// Contract:
// - `Get` rasterises on first use and answers from the cache after that; a character the face lacks is
//   remembered as missing and gives nothing.
// - When the pages are full the whole cache is dropped and `Generation()` changes: anything built from earlier
//   entries (cached text quads) must be rebuilt.
// - Outlines are the glyph's silhouette grown by `outlinePx`, in white, to be tinted with the outline colour.
#include "engine/draw/TextureAtlas.h"
#include "engine/platform/FontRasterizer.h"
#include <unordered_map>

namespace hv {

struct GlyphEntry {
    TextureId texture = 0;
    Rect uv;
    int w = 0, h = 0;      // pixels; 0 for blank glyphs such as a space
    int left = 0, top = 0; // from the pen position on the baseline, y up for `top`
    bool color = false;
};

class GlyphAtlas {
public:
    static constexpr int kMaxPixelSize = 512;
    static constexpr int kMaxOutline = 32;

    GlyphAtlas(IRenderer& renderer, IFontRasterizer& fonts, int pageSize = 1024, int maxPages = 6);
    std::optional<GlyphEntry> Get(Font font, char32_t cp, int pixelSize, int outlinePx = 0);
    uint32_t Generation() const { return mGeneration; }
    int PageCount() const { return mAtlas.PageCount(); }
    size_t CachedCount() const { return mCache.size(); }
    std::optional<Vec2> PlainTexel(TextureId tex) const { return mAtlas.PlainTexel(tex); }

private:
    struct Slot {
        bool present = false;
        GlyphEntry entry;
    };
    static uint64_t Key(Font font, char32_t cp, int pixelSize, int outlinePx);
    Slot Make(Font font, char32_t cp, int pixelSize, int outlinePx);
    std::optional<AtlasEntry> Store(int w, int h, const uint8_t* rgba);

    IFontRasterizer& mFonts;
    TextureAtlas mAtlas;
    uint32_t mGeneration = 0;
    std::unordered_map<uint64_t, Slot> mCache;
};

} // namespace hv
