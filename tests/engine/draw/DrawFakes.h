#pragma once
// Stand-ins for the GPU, the font library and the picture decoder, so drawing code can be tested without a window.
#include "engine/platform/FontRasterizer.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Renderer.h"
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hv::test {

/// Calls `f(a, b, c)` with the vertices of each of the list's triangles.
template <class F> void ForEachTriangle(const DrawList& list, F&& f) {
    for (const DrawBatch& b : list.Batches()) {
        const Vertex* v = list.Vertices().data() + b.firstVertex;
        const int* idx = list.Indices().data() + b.firstIndex;
        for (uint32_t i = 0; i + 2 < b.indexCount; i += 3)
            f(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]);
    }
}

/// How many of the list's triangles cover the point: the layers a renderer draws there.
inline int LayersAt(const DrawList& list, Vec2 p) {
    int layers = 0;
    ForEachTriangle(list, [&](const Vertex& a, const Vertex& c, const Vertex& d) {
        auto side = [&](const Vertex& from, const Vertex& to) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        if ((c.x - a.x) * (d.y - a.y) - (c.y - a.y) * (d.x - a.x) == 0) return; // of no area, it draws nothing
        const float s0 = side(a, c), s1 = side(c, d), s2 = side(d, a);
        layers += (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    });
    return layers;
}

/// Keeps every texture's pixels in memory.
class FakeRenderer final : public IRenderer {
public:
    struct Texture {
        int w, h;
        std::vector<uint8_t> pixels;
    };
    TextureId CreateTexture(int w, int h, const uint8_t* pixels) override {
        Texture t{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
        if (pixels) std::copy(pixels, pixels + t.pixels.size(), t.pixels.begin());
        textures[next] = std::move(t);
        return next++;
    }
    void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) override {
        Texture& t = textures.at(tex);
        for (int row = 0; row < h; ++row) {
            std::copy(pixels + static_cast<size_t>(row) * w * 4, pixels + static_cast<size_t>(row + 1) * w * 4,
                      t.pixels.begin() + (static_cast<long>(y + row) * t.w + x) * 4);
        }
        ++updates;
    }
    void DestroyTexture(TextureId tex) override { textures.erase(tex); }
    Vec2i TextureSize(TextureId tex) const override {
        auto it = textures.find(tex);
        return it == textures.end() ? Vec2i{} : Vec2i{it->second.w, it->second.h};
    }
    int Render(const DrawList& list, Color) override { return static_cast<int>(list.Batches().size()); }
    std::vector<uint8_t> ReadPixels(int& w, int& h) override { return w = h = 0, std::vector<uint8_t>{}; }

    /// Alpha of texture `tex` at pixel (x, y).
    uint8_t AlphaAt(TextureId tex, int x, int y) const {
        const Texture& t = textures.at(tex);
        return t.pixels[(static_cast<size_t>(y) * t.w + x) * 4 + 3];
    }

    std::map<TextureId, Texture> textures;
    TextureId next = 1;
    int updates = 0;
};

/// A monospaced font: letters 0.5 em wide, spaces 0.25, square glyph boxes. The emoji face has only U+1F600
/// and U+2764, and the display face is 0.6 em wide so runs in it are easy to spot.
class FakeFonts final : public IFontRasterizer {
public:
    static constexpr float kLetter = 0.5f, kDisplayLetter = 0.6f, kSpace = 0.25f, kEmoji = 1.0f;

    FontMetrics Metrics(Font) override { return {0.8f, 0.2f, 1.25f}; }
    bool HasGlyph(Font font, char32_t cp) override {
        if (font == Font::Emoji) return cp == 0x1F600 || cp == 0x2764;
        return cp < 0x2000 || cp == 0xFFFD;
    }
    float Advance(Font font, char32_t cp) override {
        if (!HasGlyph(font, cp)) return 0;
        if (font == Font::Emoji) return kEmoji;
        if (cp == ' ') return kSpace;
        return font == Font::Display ? kDisplayLetter : kLetter;
    }
    std::optional<GlyphBitmap> Rasterize(Font font, char32_t cp, int px) override {
        if (!HasGlyph(font, cp)) return std::nullopt;
        ++rasterized;
        GlyphBitmap g;
        if (cp == ' ') return g;
        g.w = std::max(1, static_cast<int>(Advance(font, cp) * px));
        g.h = std::max(1, static_cast<int>(0.8f * px));
        g.top = g.h;
        g.color = font == Font::Emoji;
        g.rgba.assign(static_cast<size_t>(g.w) * g.h * 4, 255);
        return g;
    }
    int rasterized = 0;
};

/// Every file is an 8x8 picture of one colour, so that art is found by name without a real decoder.
class FlatPictures final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i) override {
        if (bytes.empty()) return std::nullopt;
        return DecodedImage{8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)};
    }
    bool IsVector(std::span<const uint8_t>) const override { return false; }
};

} // namespace hv::test
