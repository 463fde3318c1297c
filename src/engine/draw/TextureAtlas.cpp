/*
 * Packs small bitmaps with a border into shared square textures and reports where each one landed.
 * Add tries the existing pages in order, opens another while the limit allows, then uploads the
 * bordered copy that WithGutter makes. Clear destroys the textures and moves the generation on,
 * which is how holders of older entries learn that their texture ids are dead.
 */
#include "engine/draw/TextureAtlas.h"
#include "engine/platform/Renderer.h"
#include <algorithm>

namespace hv {

TextureAtlas::TextureAtlas(IRenderer& renderer, int pageSize, int maxPages, Gutter gutter)
    : mRenderer(renderer), mPageSize(pageSize), mMaxPages(maxPages), mGutter(gutter) {}

TextureAtlas::~TextureAtlas() {
    for (Page& p : mPages)
        mRenderer.DestroyTexture(p.texture);
}

void TextureAtlas::Clear() {
    for (Page& p : mPages)
        mRenderer.DestroyTexture(p.texture);
    mPages.clear();
    ++mGeneration;
}

bool TextureAtlas::Owns(TextureId tex) const {
    return std::any_of(mPages.begin(), mPages.end(), [tex](const Page& p) { return p.texture == tex; });
}

std::optional<Vec2> TextureAtlas::PlainTexel(TextureId tex) const {
    if (!Owns(tex)) return std::nullopt;
    const float size = static_cast<float>(mPageSize);
    // The centre of the 4-pixel patch in the corner: on a page of 1024 this is (1024 - 2) / 1024,
    // about 0.998, on both axes.
    const float middle = (size - static_cast<float>(kPlainPatch) * 0.5f) / size;
    return Vec2{middle, middle};
}

std::vector<uint8_t> TextureAtlas::WithGutter(int w, int h, const uint8_t* rgba) const {
    const int gw = w + 2 * kGutter, gh = h + 2 * kGutter;
    std::vector<uint8_t> out(static_cast<size_t>(gw) * gh * 4, 0);
    for (int y = 0; y < gh; ++y) {
        // Clamping repeats the nearest source pixel in the border: for h = 2, rows 0 to 3 of the
        // output read source rows 0, 0, 1, 1.
        int sy = std::clamp(y - kGutter, 0, h - 1);
        for (int x = 0; x < gw; ++x) {
            int sx = std::clamp(x - kGutter, 0, w - 1);
            bool inside = sx == x - kGutter && sy == y - kGutter;
            const uint8_t* s = rgba + (static_cast<size_t>(sy) * w + sx) * 4;
            uint8_t* d = out.data() + (static_cast<size_t>(y) * gw + x) * 4;
            std::copy(s, s + 4, d);
            // A clear gutter keeps the colour (no dark fringe when filtered) but not the coverage.
            if (!inside && mGutter == Gutter::Clear) d[3] = 0;
        }
    }
    return out;
}

std::optional<AtlasEntry> TextureAtlas::Add(int w, int h, const uint8_t* rgba) {
    const int gw = w + 2 * kGutter, gh = h + 2 * kGutter;
    // The height also leaves room for the white patch: on a page of 1024 the largest bitmap is
    // 1022 wide and 1018 high.
    if (w <= 0 || h <= 0 || gw > mPageSize || gh > mPageSize - kPlainPatch) return std::nullopt;
    std::optional<Vec2i> at;
    Page* page = nullptr;
    for (Page& p : mPages) {
        at = p.packer.Insert(gw, gh);
        if (at) {
            page = &p;
            break;
        }
    }
    if (!page || !at) {
        if (PageCount() >= mMaxPages) return std::nullopt;
        std::vector<uint8_t> blank(static_cast<size_t>(mPageSize) * mPageSize * 4, 0);
        for (int y = mPageSize - kPlainPatch; y < mPageSize; ++y)
            std::fill_n(blank.begin() + (static_cast<ptrdiff_t>(y) * mPageSize + mPageSize - kPlainPatch) * 4,
                        kPlainPatch * 4, uint8_t{255});
        TextureId tex = mRenderer.CreateTexture(mPageSize, mPageSize, blank.data());
        if (tex == 0) return std::nullopt;
        // The packer's rows stop above the white patch.
        mPages.push_back({tex, AtlasPacker(mPageSize, mPageSize - kPlainPatch)});
        page = &mPages.back();
        at = page->packer.Insert(gw, gh);
        if (!at) return std::nullopt; // a fresh page takes anything that fits a page; this is only a guard
    }
    std::vector<uint8_t> padded = WithGutter(w, h, rgba);
    mRenderer.UpdateTexture(page->texture, at->x, at->y, gw, gh, padded.data());
    AtlasEntry e;
    e.texture = page->texture;
    e.pos = {at->x + kGutter, at->y + kGutter};
    e.size = {w, h};
    float inv = 1.f / static_cast<float>(mPageSize);
    // The UVs leave the gutter out: a bitmap 64 pixels wide, packed at x 31 on a page of 256,
    // starts at 32, so u is 0.125 and the width 0.25.
    e.uv = {e.pos.x * inv, e.pos.y * inv, w * inv, h * inv};
    return e;
}

} // namespace hv
