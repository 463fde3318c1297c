#pragma once
// Measures and draws text: markup, wrapping, shrink-to-fit, outlines, strike-through and emoji.
//
// Contract:
// - Sizes in the style are UI units; `Measure` answers in units, so its answer holds at every window size.
// - `Draw` lays the text out in `box` (window pixels, y down) and rasterises at the real pixel size
//   (style size * pixelsPerUnit), so text is sharp at any scale. Glyphs sit on whole pixels.
// - Layouts and the quads made from them are cached by text, style, box size and scale: drawing an unchanged label
//   again costs a lookup and adding its quads in one go. `tint` multiplies every colour (fades) without a new layout.
// - `Draw` says which cached layout it drew (`Held`); `DrawAgain` draws that one again with no lookup for as long
//   as the cache keeps it, and says false once it has gone (pushed out, or the cache cleared). Whether the text,
//   style, box size and scale are still those it was drawn with is the caller's to know. Drawing again counts as
//   a use: the layouts a screen draws every frame are not the ones pushed out.
// - Drawing order: outlines of the whole text, then the glyphs, then strike-through lines.
#include "engine/draw/DrawList.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/TextStyle.h"
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hv {

class TextRenderer {
public:
    /// Layouts kept: every label of the screens of a session (about 400) with room to spare for the values a
    /// counting balance or win shows once each: past the bound the least recently drawn go, as those soon are.
    static constexpr size_t kCacheSize = 512;

    /// A way back to a cached layout; empty (id 0) when nothing was drawn.
    struct Held {
        uint32_t slot = 0;
        uint64_t id = 0;
    };

    TextRenderer(IFontRasterizer& fonts, GlyphAtlas& glyphs);

    /// The size of the text block in units; `maxWidth` > 0 wraps (when the style wraps) at that width.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
    Held Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box, float pixelsPerUnit,
              Color tint = {});
    /// The layout `held` drawn again in `box` (of the size it was drawn at), when the cache still has it.
    bool DrawAgain(DrawList& list, Held held, const Rect& box, Color tint = {});
    /// The layout for a box of `box` units (see TextLayout). The reference lasts until the next call.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);
    /// Rasterises the glyphs that drawing `text` unboxed at this scale would need, ahead of the frame that draws
    /// it; keeps no layout (the text's box is not known yet). `enough`, when given, is asked after each glyph: when
    /// it says so the rest is left, and false is returned; the glyphs made are kept, so a call again goes on from
    /// there (a few colour glyphs can take a frame's time).
    bool PrepareGlyphs(std::string_view text, const TextStyle& style, float pixelsPerUnit,
                       const std::function<bool()>& enough = {});

    size_t CachedCount() const { return mEntries.size(); }
    void ClearCache();

private:
    struct Entry {
        std::string key;
        uint64_t id = 0; // this use of its slot: no two entries of any renderer share one
        TextLayout layout;
        TextStyle style; // as drawn, to build its quads again when the glyphs are dropped
        float pixelsPerUnit = 0;
        bool built = false;
        uint32_t generation = 0;
        std::vector<DrawQuad> quads; // pixels from the rounded box corner
    };

    /// The slot of the entry for this text, made if need be.
    uint32_t Find(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);
    void Emit(DrawList& list, Entry& e, const Rect& box, Color tint);
    void BuildQuads(Entry& e);
    /// Calls `fn(glyph, entry, outlinePass)` for each inked glyph of the layout that has pixels: the outline pass
    /// over the whole text first when the style has one, then the glyphs themselves. `fn` answers whether to go on;
    /// the walk answers whether it saw them all.
    template <class F> bool EachGlyph(const TextLayout& l, const TextStyle& style, float pixelsPerUnit, F&& fn);
    void AddStrikes(Entry& e, float pixelsPerUnit);

    IFontRasterizer& mFonts;
    GlyphAtlas& mGlyphs;
    // Slots, reserved at once so that entries never move (the index views their keys); when all are full, the
    // least recently used is taken for the next.
    std::vector<Entry> mEntries;
    std::vector<uint64_t> mLastUse; // for each slot, apart so that finding the oldest reads little
    uint64_t mUses = 0;
    std::unordered_map<std::string_view, uint32_t> mIndex;
    std::string mKey; // the key of the text being looked up
};

} // namespace hv
