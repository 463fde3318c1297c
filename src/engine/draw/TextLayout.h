#pragma once
// Where every character of a text goes, in UI units from the top left of its box (y down). Built from the parsed
// markup and the faces' advances, so it is the same at every window size. Input fields use it for the caret.
//
// Contract:
// - Lines break at '\n', and (with wrap) at the last space that keeps the line inside the box width; a word wider
//   than the box breaks between characters. Spaces at a break stay on the line they end, not counted in its width.
// - A box side <= 0 or infinite is unbounded: no wrapping, and no alignment on that axis.
// - With shrink-to-fit, the largest size between minSize and size at which the text fits the box is used.
// - Characters no face has are shown as '?'; joiners, variation selectors and skin-tone modifiers take no room.
#include "engine/draw/MarkupParser.h"
#include "engine/draw/TextStyle.h"
#include <string_view>
#include <vector>

namespace hv {

struct LaidGlyph {
    char32_t cp = 0;
    Font font = Font::Body;
    uint16_t style = 0; // index into TextLayout::styles
    uint32_t byte = 0;  // offset in the source text
    float x = 0;        // pen position
    float advance = 0;
    uint32_t line = 0;
};

struct LaidLine {
    uint32_t first = 0, count = 0; // glyph range
    float x = 0;                   // left edge after alignment
    float baseline = 0;
    float width = 0;
};

struct TextLayout {
    float size = 0;                // the size used, after shrinking
    Vec2 extent;                   // width of the widest line, height of all lines
    Vec2 origin;                   // top left of the text block inside the box
    float ascent = 0, descent = 0; // of one line, at `size`
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    std::vector<RunStyle> styles;

    static TextLayout Build(std::string_view text, const TextStyle& style, Vec2 box, IFontRasterizer& fonts);
    /// True for glyphs that put ink on the screen (not spaces, breaks or zero-width marks).
    static bool Inked(char32_t cp);
};

} // namespace hv
