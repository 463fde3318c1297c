#pragma once
// Pages of GPU textures that many small bitmaps share, so that a screen draws in few batches.
//
// Contract:
// - `Add` copies the bitmap into a page with a one-pixel gutter and returns where it went; a new page is opened
//   when the current ones are full, up to `maxPages`. Past that, or for a bitmap larger than a page, it returns
//   nothing and the caller decides (clear and retry, or a texture of its own).
// - `Clear` drops every page and bumps `Generation()`, so that anyone holding entries knows they are stale.
// - Every page keeps a patch of opaque white in its lower right corner, outside the packed area: plain geometry
//   drawn with the page at `PlainTexel` looks as it does untextured, so it can share a batch with the page's.
#include "engine/draw/AtlasPacker.h"
#include "engine/draw/DrawList.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace hv {

class IRenderer;

struct AtlasEntry {
    TextureId texture = 0;
    Rect uv;    // 0..1 on the page
    Vec2i pos;  // pixels on the page
    Vec2i size; // pixels
};

class TextureAtlas {
public:
    enum class Gutter {
        Clear, // transparent around the bitmap: glyphs
        Edge,  // the bitmap's own edge repeated: sprites that are drawn edge to edge
    };
    TextureAtlas(IRenderer& renderer, int pageSize, int maxPages, Gutter gutter);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    std::optional<AtlasEntry> Add(int w, int h, const uint8_t* rgba);
    void Clear();
    int PageCount() const { return static_cast<int>(mPages.size()); }
    int PageSize() const { return mPageSize; }
    uint32_t Generation() const { return mGeneration; }
    bool Owns(TextureId tex) const;
    /// Where on `tex`, when it is one of the pages, a sample is plain opaque white.
    std::optional<Vec2> PlainTexel(TextureId tex) const;

private:
    struct Page {
        TextureId texture;
        AtlasPacker packer;
    };
    static constexpr int kGutter = 1;
    static constexpr int kPlainPatch = 4; // white pixels on a side: a filtered sample at its middle sees only white
    std::vector<uint8_t> WithGutter(int w, int h, const uint8_t* rgba) const;

    IRenderer& mRenderer;
    int mPageSize, mMaxPages;
    Gutter mGutter;
    uint32_t mGeneration = 0;
    std::vector<Page> mPages;
};

} // namespace hv
