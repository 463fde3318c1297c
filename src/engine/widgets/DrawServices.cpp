/*
 * Builds the glyph atlas, text renderer and sprite store, and publishes the set through one
 * file-wide pointer that Measure also reads to choose between real fonts and an estimate. When an
 * engine exists, the constructor installs hooks that reach back into these parts, and the
 * destructor takes them out again.
 */
#include "engine/widgets/DrawServices.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include "engine/widgets/ScenePreparation.h"
#include <filesystem>
#include <stdexcept>

namespace hv {

namespace {
DrawServices* gCurrent = nullptr;
} // namespace

DrawServices::DrawServices(IRenderer& renderer, IFontRasterizer& fonts, IImageDecoder& decoder, std::string artFolder) {
    if (gCurrent) throw std::logic_error("only one set of drawing services at a time");
    // Tested here because the folder name is moved away into the sprite store below.
    mHasArt = std::filesystem::is_directory(artFolder);
    mGlyphs = std::make_unique<GlyphAtlas>(renderer, fonts);
    mText = std::make_unique<TextRenderer>(fonts, *mGlyphs);
    mSprites = std::make_unique<SpriteStore>(renderer, decoder, std::move(artFolder));
    // Set only once all three parts exist, so an exception while making them leaves no pointer to
    // a half-built set.
    gCurrent = this;
    if (!Engine::Exists()) return;
    if (mHasArt) Engine::Get().GetScenes().SetPreparer(scene_preparation::Prepare);
    // Vector art is rasterised off the main thread where the decoder allows it; a forced draw (a screenshot)
    // waits for every picture it shows.
    if (decoder.DecodesOnAnyThread()) mSprites->RasteriseInBackground(true);
    // The hook holds a bare pointer to the store, so it must be cleared before the store goes; the
    // destructor does that.
    Engine::Get().GetUi().SetBeforeDraw([sprites = mSprites.get()](bool force) {
        sprites->SetSettling(force);
        return sprites->Collect();
    });
    Engine::Get().GetUi().SetPlainTexels([this](TextureId tex) {
        if (auto texel = mSprites->PlainTexel(tex)) return texel;
        return mGlyphs->PlainTexel(tex);
    });
}

DrawServices::~DrawServices() {
    if (Engine::Exists()) {
        if (mHasArt) Engine::Get().GetScenes().SetPreparer(nullptr);
        Engine::Get().GetUi().SetBeforeDraw(nullptr);
        Engine::Get().GetUi().SetPlainTexels(nullptr);
    }
    gCurrent = nullptr;
}

DrawServices* DrawServices::Current() { return gCurrent; }

Vec2 DrawServices::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    if (gCurrent) return gCurrent->Text().Measure(text, style, maxWidth);
    // No fonts: every character the same width, lines broken only at '\n'.
    float widest = 0;
    int lines = 0;
    for (auto& line : Split(text, "\n")) {
        widest = std::max(widest, static_cast<float>(CharacterCount(line)) * style.size * kEstimateAdvance);
        ++lines;
    }
    // Twenty characters at size 20 come to 220 units; with maxWidth 100 that adds int(2.2) = 2
    // lines, so the text counts as 3 lines, 100 wide.
    if (maxWidth > 0 && style.wrap && widest > maxWidth) {
        lines += static_cast<int>(widest / maxWidth);
        widest = maxWidth;
    }
    return {widest, std::max(1, lines) * style.size * 1.2f * style.lineSpacing};
}

} // namespace hv
