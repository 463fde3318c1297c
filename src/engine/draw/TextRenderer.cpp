/*
 * Turns styled text into textured quads and keeps layouts and quads in a fixed number of cache
 * slots. Find keys a request by its text and settings, builds the layout on a miss and takes over
 * the least recently used slot when full. Emit makes the quads if they are missing or the glyph
 * atlas has changed generation, then adds them at the box corner. Measure and Layout share the
 * cache but stop at the layout, while PrepareGlyphs bypasses it and only fills the atlas.
 */
#include "engine/draw/TextRenderer.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace hv {

namespace {
constexpr float kStrikeHeight = 0.3f; // above the baseline, times the size: about half the x-height
constexpr float kStrikeThickness = 0.07f;

template <typename T> void AppendBytes(std::string& key, const T& v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    key.append(raw, sizeof(T));
}

void AppendColor(std::string& key, Color c) { AppendBytes(key, c.Packed()); }

// Equal keys must mean the same picture, so a new style field that changes the result has to be
// added here. What follows the text has a fixed length, so a text containing '\0' cannot be
// mistaken for another text with other settings.
void MakeKey(std::string& key, std::string_view text, const TextStyle& s, Vec2 box, float ppu) {
    key.assign(text);
    key.push_back('\0');
    AppendBytes(key, static_cast<uint8_t>(s.font));
    AppendBytes(key, s.size);
    AppendColor(key, s.color);
    AppendBytes(key, static_cast<uint8_t>(s.align));
    AppendBytes(key, static_cast<uint8_t>(s.valign));
    // Shifts bind tighter than the bitwise or, so each flag gets its own bit: wrap and markup
    // without shrinking gives 1 | 0 | 4 = 5.
    AppendBytes(key, static_cast<uint8_t>(s.wrap | s.shrinkToFit << 1 | s.markup << 2));
    AppendBytes(key, s.minSize);
    AppendBytes(key, s.outlineWidth);
    AppendColor(key, s.outlineColor);
    AppendBytes(key, s.lineSpacing);
    AppendBytes(key, box.x);
    AppendBytes(key, box.y);
    AppendBytes(key, ppu);
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

/// Shared by every renderer, so that a layout held from one is never taken for another's.
uint64_t NextEntryId() {
    // Starts at 1 because id 0 marks an empty Held.
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace

TextRenderer::TextRenderer(IFontRasterizer& fonts, GlyphAtlas& glyphs) : mFonts(fonts), mGlyphs(glyphs) {
    mEntries.reserve(kCacheSize);
    mLastUse.reserve(kCacheSize);
}

// The index goes first because it views the keys inside the entries. Ids are not reused, so a Held
// from before the clear fails the id check even once its slot is filled again.
void TextRenderer::ClearCache() {
    mIndex.clear();
    mEntries.clear();
    mLastUse.clear();
}

uint32_t TextRenderer::Find(std::string_view text, const TextStyle& style, Vec2 box, float ppu) {
    // The key is made in a buffer kept for it: looking up a text drawn every frame allocates nothing.
    std::string& key = mKey;
    MakeKey(key, text, style, box, ppu);
    if (auto it = mIndex.find(std::string_view(key)); it != mIndex.end()) {
        mLastUse[it->second] = ++mUses;
        return it->second;
    }
    uint32_t slot = 0;
    if (mEntries.size() < kCacheSize) {
        slot = static_cast<uint32_t>(mEntries.size());
        mEntries.emplace_back();
        mLastUse.push_back(0);
    } else {
        slot = static_cast<uint32_t>(std::min_element(mLastUse.begin(), mLastUse.end()) - mLastUse.begin());
        // Erased while the old key is still intact: the index holds a view of it, and replacing
        // the string below would leave that view dangling.
        mIndex.erase(mEntries[slot].key);
    }
    Entry& e = mEntries[slot];
    // A slot takes text after text: buffers of its own for each, so that none keeps the size of the longest it
    // ever held and the cache holds what its texts need, however many come and go (counting balances, wins).
    e.key = std::string(key);
    e.id = NextEntryId();
    e.layout = TextLayout::Build(text, style, box, mFonts);
    e.style = style;
    e.pixelsPerUnit = ppu;
    e.built = false;
    e.quads = {};
    mLastUse[slot] = ++mUses;
    mIndex.emplace(e.key, slot);
    return slot;
}

// The height of 0 leaves the text unbounded downwards, and the scale of 0 keeps these entries
// apart from drawn ones, as Draw refuses a scale of 0 or less.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return mEntries[Find(text, style, {maxWidth, 0}, 0)].layout.extent;
}

const TextLayout& TextRenderer::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    return mEntries[Find(text, style, box, 0)].layout;
}

TextRenderer::Held TextRenderer::Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
                                      float ppu, Color tint) {
    if (text.empty() || ppu <= 0 || tint.a <= 0) return {};
    // The box comes in pixels but the layout works in units: 300 pixels at 1.5 pixels per unit
    // wrap at 200 units.
    const uint32_t slot = Find(text, style, {box.w / ppu, box.h / ppu}, ppu);
    Entry& e = mEntries[slot];
    Emit(list, e, box, tint);
    return {slot, e.id};
}

bool TextRenderer::DrawAgain(DrawList& list, Held held, const Rect& box, Color tint) {
    if (held.id == 0 || held.slot >= mEntries.size() || mEntries[held.slot].id != held.id) return false;
    // Fully faded text counts as drawn, but its last use is not renewed, so it ages towards being
    // pushed out.
    if (tint.a <= 0) return true;
    mLastUse[held.slot] = ++mUses;
    Emit(list, mEntries[held.slot], box, tint);
    return true;
}

void TextRenderer::Emit(DrawList& list, Entry& e, const Rect& box, Color tint) {
    if (!e.built || e.generation != mGlyphs.Generation()) BuildQuads(e);
    const float ox = std::round(box.x), oy = std::round(box.y);
    list.AddQuads(e.quads.data(), e.quads.size(), {ox, oy}, tint);
}

template <class F> bool TextRenderer::EachGlyph(const TextLayout& l, const TextStyle& style, float ppu, F&& fn) {
    const int px = std::max(1, Round(l.size * ppu));
    // A thin outline still gets one pixel: 0.2 units at 1.5 pixels per unit is 0.3, which rounds
    // to 0 and is raised to 1.
    const int outline = style.outlineWidth > 0 ? std::max(1, Round(style.outlineWidth * ppu)) : 0;
    const size_t last = l.glyphs.size() - 1;
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < l.glyphs.size(); ++i) {
            const LaidGlyph& g = l.glyphs[i];
            if (!TextLayout::Inked(g.cp)) continue;
            auto glyph = mGlyphs.Get(g.font, g.cp, px, pass == 0 ? outline : 0);
            // A stop at the very last glyph of the last pass left nothing out, so it still counts
            // as having seen them all.
            if (glyph && glyph->w != 0 && !fn(g, *glyph, pass == 0)) return pass == 1 && i == last;
        }
    return true;
}

bool TextRenderer::PrepareGlyphs(std::string_view text, const TextStyle& style, float ppu,
                                 const std::function<bool()>& enough) {
    if (text.empty() || ppu <= 0) return true;
    const TextLayout layout = TextLayout::Build(text, style, {0, 0}, mFonts);
    return EachGlyph(layout, style, ppu,
                     [&](const LaidGlyph&, const GlyphEntry&, bool) { return !enough || !enough(); });
}

void TextRenderer::BuildQuads(Entry& e) {
    const TextLayout& l = e.layout;
    const TextStyle& style = e.style;
    const float ppu = e.pixelsPerUnit;
    // Building may fill the atlas and drop it; start over once so every quad refers to live pages.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint32_t generation = mGlyphs.Generation();
        e.quads.clear();
        EachGlyph(l, style, ppu, [&](const LaidGlyph& g, const GlyphEntry& glyph, bool outlinePass) {
            const LaidLine& line = l.lines[g.line];
            Color run = l.styles[g.style].color;
            // Outlines fade with their run: an outline alpha of 1 on a run at 0.5 gives 0.5.
            // Colour glyphs take white so that their own colours show, with only the run's alpha
            // applied.
            Color c = outlinePass   ? style.outlineColor.WithAlpha(style.outlineColor.a * run.a)
                      : glyph.color ? Color{1, 1, 1, run.a}
                                    : run;
            // The top of a glyph counts up from the baseline while y runs down, hence the
            // subtraction: baseline 20 at scale 1.5 is pixel 30, and a top of 22 puts the quad at
            // y 8.
            Rect r{static_cast<float>(Round(g.x * ppu) + glyph.left),
                   static_cast<float>(Round(line.baseline * ppu) - glyph.top), static_cast<float>(glyph.w),
                   static_cast<float>(glyph.h)};
            e.quads.push_back({glyph.texture, r, glyph.uv, c, c.Packed()});
            return true;
        });
        if (generation == mGlyphs.Generation()) break;
    }
    // Strikes come last to lie over the glyphs, and stay outside the retry because they use
    // texture 0 rather than an atlas page.
    AddStrikes(e, ppu);
    e.quads.shrink_to_fit();
    e.built = true;
    e.generation = mGlyphs.Generation();
}

void TextRenderer::AddStrikes(Entry& e, float ppu) {
    const TextLayout& l = e.layout;
    const float thickness = std::max(1.f, std::round(kStrikeThickness * l.size * ppu));
    for (const LaidLine& line : l.lines) {
        // For size 24, scale 1.5 and baseline 20, the thickness is 2.52 rounded to 3, and y is (20
        // - 7.2) * 1.5 - 1.5 = 17.7, rounded to 18.
        const float y = std::round((line.baseline - kStrikeHeight * l.size) * ppu - thickness / 2);
        for (uint32_t i = line.first; i < line.first + line.count;) {
            const RunStyle& s = l.styles[l.glyphs[i].style];
            if (!s.strike) {
                ++i;
                continue;
            }
            // A span of struck glyphs with one strike colour; trailing spaces are not struck.
            uint32_t j = i;
            float x0 = l.glyphs[i].x, x1 = x0;
            for (; j < line.first + line.count; ++j) {
                const LaidGlyph& g = l.glyphs[j];
                const RunStyle& t = l.styles[g.style];
                if (!t.strike || !(t.strikeColor == s.strikeColor)) break;
                // The end moves only on inked glyphs, so spaces between words are covered, while a
                // span of spaces alone leaves x1 at x0 and draws nothing.
                if (TextLayout::Inked(g.cp)) x1 = g.x + g.advance;
            }
            if (x1 > x0) {
                Rect r{std::round(x0 * ppu), y, std::round(x1 * ppu) - std::round(x0 * ppu), thickness};
                e.quads.push_back({0, r, {0, 0, 1, 1}, s.strikeColor, s.strikeColor.Packed()});
            }
            i = j;
        }
    }
}

} // namespace hv
