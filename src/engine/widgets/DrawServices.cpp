#include "engine/widgets/DrawServices.h"
#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace hv {

namespace {
DrawServices* gCurrent = nullptr;

// How long a frame may spend preparing a scene's pictures (at least one picture a frame is prepared).
constexpr std::chrono::milliseconds kPrepareBudget{8};

/// Every picture named by `sprite` in the node, its children and the templates they include, once each.
void CollectPictures(const AssetNode& node, Assets& assets, std::set<std::string>& seen,
                     std::vector<std::string>& out) {
    for (const auto& [key, value] : node.attributes) {
        if (value.empty()) continue;
        if (key == "sprite" && seen.insert("picture:" + value).second) out.push_back(value);
        if (key == "template" && seen.insert("template:" + value).second) {
            // A broken template is reported with its file and line when the scene is built; here it only has
            // no pictures to prepare.
            std::shared_ptr<const AssetNode> tree;
            try {
                tree = assets.Template(value);
            } catch (const AssetError& e) {
                LogWarning("draw", "not preparing the pictures of '{}': {}", value, e.what());
            }
            if (tree) CollectPictures(*tree, assets, seen, out);
        }
    }
    for (const auto& child : node.children)
        CollectPictures(child, assets, seen, out);
}

/// Rasterises a scene's pictures for the window's scale before the scene is shown, a few a frame, so that its first
/// frame finds them made.
std::function<bool()> PreparePictures(const AssetNode& scene) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    CollectPictures(scene, Engine::Get().GetAssets(), seen, names);
    if (names.empty()) return nullptr;
    return [names = std::move(names), next = size_t{0}]() mutable {
        auto* draw = DrawServices::Current();
        if (!draw) return false;
        const float scale = Engine::Get().GetUi().PixelsPerUnit();
        SpriteStore& sprites = draw->Sprites();
        const auto started = std::chrono::steady_clock::now();
        while (next < names.size()) {
            sprites.Request(names[next++], scale);
            if (std::chrono::steady_clock::now() - started >= kPrepareBudget) break;
        }
        return next < names.size() ||
               std::any_of(names.begin(), names.end(), [&](const auto& n) { return sprites.Waiting(n, scale); });
    };
}
} // namespace

DrawServices::DrawServices(IRenderer& renderer, IFontRasterizer& fonts, IImageDecoder& decoder, std::string artFolder)
    : mFonts(fonts) {
    if (gCurrent) throw std::logic_error("only one set of drawing services at a time");
    mHasArt = std::filesystem::is_directory(artFolder);
    mGlyphs = std::make_unique<GlyphAtlas>(renderer, fonts);
    mText = std::make_unique<TextRenderer>(fonts, *mGlyphs);
    mSprites = std::make_unique<SpriteStore>(renderer, decoder, std::move(artFolder));
    gCurrent = this;
    if (!Engine::Exists()) return;
    if (mHasArt) Engine::Get().GetScenes().SetPreparer(PreparePictures);
    // Vector art is rasterised off the main thread where the decoder allows it; a forced draw (a screenshot)
    // waits for every picture it shows.
    if (decoder.DecodesOnAnyThread()) mSprites->RasteriseInBackground(true);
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
    if (maxWidth > 0 && style.wrap && widest > maxWidth) {
        lines += static_cast<int>(widest / maxWidth);
        widest = maxWidth;
    }
    return {widest, std::max(1, lines) * style.size * 1.2f * style.lineSpacing};
}

} // namespace hv
