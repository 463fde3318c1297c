#pragma once
// IFontRasterizer on SDL_ttf with the faces we ship against: Inter (body), Inter Display Black (display) and
// Noto Color Emoji (emoji).
//
// Contract:
// - `Open` finds the three files under a fonts folder (searched recursively); a missing one is an error naming it.
// - Text faces are rasterised at the pixel size asked for, with light hinting, white with coverage in alpha.
// - The emoji face has one bitmap size (136 x 128 whatever is asked): glyphs are scaled down (or up) to
//   kEmojiHeight ems, so they sit with the text; the glyph atlas keeps the result.
#include "engine/platform/FontRasterizer.h"
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own type name

namespace hv {

class SdlFontRasterizer final : public IFontRasterizer {
public:
    static constexpr const char* kDefaultFolder = "/usr/share/fonts";
    static constexpr float kEmojiHeight = 1.1f; // ems
    static constexpr float kEmojiRaise = 0.88f; // top of an emoji above the baseline, in ems

    /// Null, with `error` set, when SDL_ttf or a face cannot be opened.
    static std::unique_ptr<SdlFontRasterizer> Open(std::string& error, const std::string& folder = kDefaultFolder);
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    FontMetrics Metrics(Font font) override;
    bool HasGlyph(Font font, char32_t cp) override;
    float Advance(Font font, char32_t cp) override;
    std::optional<GlyphBitmap> Rasterize(Font font, char32_t cp, int pixelSize) override;

private:
    static constexpr int kReferenceSize = 256; // metrics are read at this size and divided down
    struct Face {
        TTF_Font* reference = nullptr; // fixed size, for metrics and advances
        TTF_Font* sized = nullptr;     // resized on demand for bitmaps
        int size = 0;
        FontMetrics metrics;
        std::unordered_map<char32_t, float> advances;
    };
    SdlFontRasterizer() = default;
    Face& FaceOf(Font font) { return mFaces[static_cast<size_t>(font)]; }
    std::optional<GlyphBitmap> RasterizeText(Face& face, char32_t cp, int pixelSize);
    std::optional<GlyphBitmap> RasterizeEmoji(Face& face, char32_t cp, int pixelSize);
    float EmojiAdvance() const;

    std::array<Face, kFontCount> mFaces;
    float mEmojiAspect = 136.f / 128.f;
};

} // namespace hv
