#pragma once
// Turns characters into glyph bitmaps. Implemented by the platform layer; the engine's text code calls it.
//
// Contract:
// - Three faces: Body (regular text), Display (heavy titles and amounts) and Emoji (colour symbols).
// - Metrics and advances are given for a font size of 1 and scale linearly, so that layout is the same at every
//   window size; bitmaps are made at the real pixel size asked for, so that text stays sharp.
// - A bitmap is RGBA8, straight alpha, rows top to bottom. Monochrome faces give white with coverage in alpha
//   (`color` false), so a vertex colour tints them; colour glyphs keep their own colours (`color` true).
// - `left` and `top` place the bitmap: its upper left corner is at (pen.x + left, baseline - top), in pixels.
// - A character the face lacks has no bitmap and no advance; an empty glyph (a space) has an advance and a 0x0 bitmap.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hv {

enum class Font : uint8_t { Body, Display, Emoji };
inline constexpr int kFontCount = 3;

/// "body", "display" or "emoji"; anything else is absent.
std::optional<Font> FontFromName(std::string_view name);

struct FontMetrics {
    float ascent = 0.8f;     // above the baseline, for size 1
    float descent = 0.2f;    // below the baseline, positive
    float lineHeight = 1.2f; // baseline to baseline
};

struct GlyphBitmap {
    int w = 0, h = 0;
    int left = 0, top = 0;
    bool color = false;
    std::vector<uint8_t> rgba;
};

class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;
    virtual FontMetrics Metrics(Font font) = 0;
    virtual bool HasGlyph(Font font, char32_t cp) = 0;
    /// Pen advance for size 1; 0 when the face lacks the character.
    virtual float Advance(Font font, char32_t cp) = 0;
    /// The glyph at `pixelSize` pixels to the em; absent when the face lacks it.
    virtual std::optional<GlyphBitmap> Rasterize(Font font, char32_t cp, int pixelSize) = 0;
};

} // namespace hv
