/*
 * Loads the fonts through SDL_ttf and answers metrics, advances and glyph bitmaps from them. Open
 * does all the loading, so an object it returns has both handles of each face. Measurements come
 * from the fixed reference handle and are divided down to ems, so they do not depend on the pixel
 * size; text bitmaps come from the second handle, resized as asked, and emoji are rendered once at
 * their own size and rescaled. Handles and caches change without a lock, so calls must not
 * overlap.
 */
#include "platform/video/SdlFontRasterizer.h"
#include "engine/draw/ImageOps.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace hv {

namespace {
// The order must follow the values of Font, which FaceOf uses as the index.
constexpr std::array<const char*, kFontCount> kFiles{"Inter-Regular.otf", "InterDisplay-Black.otf",
                                                     "NotoColorEmoji.ttf"};
constexpr SDL_Color kWhite{255, 255, 255, 255};

/// The first file of each name under the folder, in one walk of it; empty for a name not found.
std::array<std::string, kFontCount> FindFiles(const std::string& folder) {
    std::array<std::string, kFontCount> paths;
    size_t left = kFiles.size();
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                     ec);
    // The walk ends as soon as all names are found. An error also ends it, keeping what was found
    // so far.
    for (; left > 0 && !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (size_t i = 0; i < kFiles.size(); ++i)
            if (paths[i].empty() && name == kFiles[i]) {
                // The first match wins; the check for an empty path keeps a second copy elsewhere
                // from lowering `left` twice.
                paths[i] = it->path().string();
                --left;
            }
    }
    return paths;
}

/// The surface as RGBA8 rows, or empty.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
    std::vector<uint8_t> out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return out;
    out.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's rows may be padded: `pitch` can be larger than w *
        // 4, while the result is packed tight.
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// A pixel rectangle whose right and bottom edges lie just outside it, so the width is x1 - x0.
struct Box {
    int x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box InkBox(const std::vector<uint8_t>& rgba, int w, int h) {
    // Starts inside out, so the first inked pixel sets all four edges: a lone one at (3, 2) gives
    // {3, 2, 4, 3}. With no ink it stays as it is, and Empty() is true.
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] == 0) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1);
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}

// The box must not be empty and must lie within the image; `w` is the width of the whole image,
// needed to find its rows.
std::vector<uint8_t> Crop(const std::vector<uint8_t>& rgba, int w, const Box& b) {
    int cw = b.x1 - b.x0;
    std::vector<uint8_t> out(static_cast<size_t>(cw) * (b.y1 - b.y0) * 4);
    for (int y = b.y0; y < b.y1; ++y) {
        std::memcpy(out.data() + static_cast<size_t>(y - b.y0) * cw * 4,
                    rgba.data() + (static_cast<size_t>(y) * w + b.x0) * 4, static_cast<size_t>(cw) * 4);
    }
    return out;
}
} // namespace

std::unique_ptr<SdlFontRasterizer> SdlFontRasterizer::Open(std::string& error, const std::string& folder) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    // From here on an early return destroys `r`, which closes the fonts opened so far and balances
    // TTF_Init with TTF_Quit.
    std::unique_ptr<SdlFontRasterizer> r(new SdlFontRasterizer());
    const auto paths = FindFiles(folder);
    for (size_t i = 0; i < kFiles.size(); ++i) {
        const std::string& path = paths[i];
        Face& f = r->mFaces[i];
        if (!path.empty()) {
            // Opened twice, because resizing a handle changes what it measures; this one keeps its
            // size.
            f.reference = TTF_OpenFont(path.c_str(), kReferenceSize);
            f.sized = TTF_OpenFont(path.c_str(), kReferenceSize);
        }
        if (!f.reference || !f.sized) {
            error = std::string("missing font ") + kFiles[i] + " under " + folder +
                    " (install fonts-inter and fonts-noto-color-emoji)";
            return nullptr;
        }
        f.size = kReferenceSize;
        TTF_SetFontHinting(f.sized, TTF_HINTING_LIGHT);
        const float ref = kReferenceSize;
        // SDL_ttf gives the descent as a negative number, so it is negated: -64 at size 256
        // becomes 0.25 ems.
        f.metrics = {TTF_FontAscent(f.reference) / ref, -TTF_FontDescent(f.reference) / ref,
                     TTF_FontLineSkip(f.reference) / ref};
    }
    // The emoji face's one bitmap size gives its shape.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // One glyph's advance over the face's height serves as the shape of every emoji. When it
    // cannot be measured, the default of 136 / 128 = 1.0625 stays.
    if (TTF_GlyphMetrics32(r->FaceOf(Font::Emoji).reference, 0x1F600, &minx, &maxx, &miny, &maxy, &adv) == 0 &&
        TTF_FontHeight(r->FaceOf(Font::Emoji).reference) > 0) {
        r->mEmojiAspect = static_cast<float>(adv) / TTF_FontHeight(r->FaceOf(Font::Emoji).reference);
    }
    return r;
}

SdlFontRasterizer::~SdlFontRasterizer() {
    for (Face& f : mFaces) {
        // A handle is null when Open gave up before or at this face. Fonts have to be closed
        // before TTF_Quit shuts the library down.
        if (f.reference) TTF_CloseFont(f.reference);
        if (f.sized) TTF_CloseFont(f.sized);
    }
    TTF_Quit();
}

// Emoji take the body face's metrics, so they are set on the same line as body text.
FontMetrics SdlFontRasterizer::Metrics(Font font) { return FaceOf(font == Font::Emoji ? Font::Body : font).metrics; }

bool SdlFontRasterizer::HasGlyph(Font font, char32_t cp) {
    return TTF_GlyphIsProvided32(FaceOf(font).reference, static_cast<Uint32>(cp)) != 0;
}

// With the default shape this is 1.1 * 1.0625, about 1.17 ems.
float SdlFontRasterizer::EmojiAdvance() const { return kEmojiHeight * mEmojiAspect; }

// In ems, and kept per face after the first request. A missing glyph gives 0, which is cached as
// well. For text, an advance of 128 at the reference size gives 0.5.
float SdlFontRasterizer::Advance(Font font, char32_t cp) {
    Face& f = FaceOf(font);
    if (auto it = f.advances.find(cp); it != f.advances.end()) return it->second;
    float advance = 0;
    if (HasGlyph(font, cp)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (font == Font::Emoji)
            advance = EmojiAdvance();
        else if (TTF_GlyphMetrics32(f.reference, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0)
            advance = static_cast<float>(adv) / kReferenceSize;
    }
    f.advances.emplace(cp, advance);
    return advance;
}

// Nothing means that the glyph is missing or the size is not positive; a text glyph without ink
// gives a bitmap of no size instead.
std::optional<GlyphBitmap> SdlFontRasterizer::Rasterize(Font font, char32_t cp, int pixelSize) {
    if (pixelSize <= 0 || !HasGlyph(font, cp)) return std::nullopt;
    Face& f = FaceOf(font);
    return font == Font::Emoji ? RasterizeEmoji(f, cp, pixelSize) : RasterizeText(f, cp, pixelSize);
}

std::optional<GlyphBitmap> SdlFontRasterizer::RasterizeText(Face& f, char32_t cp, int pixelSize) {
    // `size` follows only a successful change, so a failed one is tried again next time. Repeated
    // requests at one size skip the resize.
    if (f.size != pixelSize && TTF_SetFontSize(f.sized, pixelSize) == 0) f.size = pixelSize;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(f.sized, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
    GlyphBitmap out;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.sized, static_cast<Uint32>(cp), kWhite);
    if (!s) return out; // blank glyphs (a space) render to nothing
    std::vector<uint8_t> rgba = Pixels(s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    Box ink = rgba.empty() ? Box{0, 0, 0, 0} : InkBox(rgba, w, h);
    // A surface can exist and still have no visible pixel; it counts as blank, like no surface at
    // all.
    if (ink.Empty()) return out;
    // The surface starts at the pen position (or further left for overhanging glyphs) and at the ascent line.
    out.left = std::min(minx, 0) + ink.x0;
    // Rows count down and `top` counts up from the baseline: with an ascent of 20 and the first
    // ink in row 5, the top is 15.
    out.top = TTF_FontAscent(f.sized) - ink.y0;
    out.w = ink.x1 - ink.x0;
    out.h = ink.y1 - ink.y0;
    out.rgba = Crop(rgba, w, ink);
    for (size_t i = 0; i < out.rgba.size(); i += 4)
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    return out;
}

std::optional<GlyphBitmap> SdlFontRasterizer::RasterizeEmoji(Face& f, char32_t cp, int pixelSize) {
    // Uses the reference handle, so the resizing done for text bitmaps has no part in it.
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.reference, static_cast<Uint32>(cp), kWhite);
    if (!s) return std::nullopt;
    std::vector<uint8_t> rgba = Pixels(s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (rgba.empty() || w <= 0 || h <= 0) return std::nullopt;
    GlyphBitmap out;
    out.color = true;
    // At 32 pixels the height is 35.2, rounded to 35, and an image of 136 x 128 becomes 37 wide.
    // The lower bound of 1 keeps a very narrow glyph from vanishing.
    out.h = std::max(1, static_cast<int>(std::lround(kEmojiHeight * pixelSize)));
    out.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(out.h) * w / h)));
    out.left = 0;
    // At 32 pixels this is 28, so an emoji 35 high reaches 7 pixels below the baseline.
    out.top = static_cast<int>(std::lround(kEmojiRaise * pixelSize));
    out.rgba = ImageOps::Resize(rgba.data(), w, h, out.w, out.h);
    return out;
}

} // namespace hv
