#pragma once
// What widgets draw with: the text renderer, the glyph atlas behind it and the sprite store. Whoever opens the
// window (the client, the drive tool, a test) makes one and keeps it while the engine runs; widgets find it through
// DrawServices::Current().
//
// Contract:
// - At most one exists at a time; Current() is null when none does. Widgets then still lay out and take input,
//   they only draw no text or pictures, and text sizes come from an estimate (kEstimateAdvance ems a character).
// - Sprite names are checked against the store when templates are read only while a store with an art folder
//   exists, so that headless tests without art can still build screens.
#include "engine/Math.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class IRenderer;
class IFontRasterizer;
class IImageDecoder;
class GlyphAtlas;
class TextRenderer;
class SpriteStore;
struct TextStyle;

class DrawServices {
public:
    static constexpr float kEstimateAdvance = 0.55f;

    DrawServices(IRenderer& renderer, IFontRasterizer& fonts, IImageDecoder& decoder, std::string artFolder);
    ~DrawServices();
    DrawServices(const DrawServices&) = delete;
    DrawServices& operator=(const DrawServices&) = delete;

    static DrawServices* Current();

    TextRenderer& Text() { return *mText; }
    SpriteStore& Sprites() { return *mSprites; }
    GlyphAtlas& Glyphs() { return *mGlyphs; }
    bool HasArt() const { return mHasArt; }

    /// The size of `text` in units, with or without a current DrawServices.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);

private:
    std::unique_ptr<GlyphAtlas> mGlyphs;
    std::unique_ptr<TextRenderer> mText;
    std::unique_ptr<SpriteStore> mSprites;
    bool mHasArt = false;
};

} // namespace hv
