/*
 * Breaks marked-up text into lines, shrinks it to a box if asked, and gives each glyph its place.
 * Build parses the markup, then Resolve picks a face and a size-independent advance for each
 * character, so trying another size needs only LineBreaker again. LineBreaker writes pen positions
 * that start at 0 on each line; Build adds the alignment once, after the final size is settled.
 */
#include "engine/draw/TextLayout.h"
#include <cmath>
#include <limits>

namespace hv {

namespace {
// Lets text that fills its box exactly stay on its line despite rounding in the summed advances.
constexpr float kFitSlack = 0.01f;
// Each step halves the range, so eight leave 1/256 of it: between 8 and 40 the result is within
// 0.125.
constexpr int kShrinkSteps = 8;
constexpr char32_t kMissing = '?';
constexpr char32_t kVariationText = 0xFE0E, kVariationEmoji = 0xFE0F;

// A side of zero, below zero, infinite or NaN sets no limit: it neither wraps, shrinks nor aligns
// text.
bool Bounded(float side) { return side > 0 && std::isfinite(side); }

// These characters get no glyph at all. Dropping '\r' makes "\r\n" break a line once.
bool ZeroWidth(char32_t cp) {
    return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) || cp == '\r';
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

/// Pictographs always come from the emoji face; older symbols only when asked for (U+FE0F) or missing elsewhere.
bool StrongEmoji(char32_t cp) { return cp >= 0x1F000 && cp <= 0x1FAFF; }
bool WeakEmoji(char32_t cp) {
    return (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF);
}

struct Source {
    char32_t cp;
    Font font;
    uint16_t style;
    uint32_t byte;
    float advance; // for size 1
};

// Chooses face and character for each visible character, falling back from the wanted face to
// emoji and then to '?'. `byte` keeps pointing into the input, although skipped characters make
// the list shorter than the parsed text.
std::vector<Source> Resolve(const ParsedText& parsed, Font base, IFontRasterizer& fonts) {
    std::vector<Source> out;
    out.reserve(parsed.chars.size());
    for (size_t i = 0; i < parsed.chars.size(); ++i) {
        const StyledChar& c = parsed.chars[i];
        if (ZeroWidth(c.cp)) continue;
        Font wanted = parsed.styles[c.style].bold ? Font::Display : base;
        if (wanted == Font::Emoji) wanted = Font::Body;
        // Looked up in the parsed text, not in `out`, because the variation selectors that matter
        // here are dropped from `out`.
        char32_t next = i + 1 < parsed.chars.size() ? parsed.chars[i + 1].cp : 0;
        char32_t cp = c.cp;
        Font font = wanted;
        bool emoji = StrongEmoji(cp) || (WeakEmoji(cp) && next == kVariationEmoji);
        // Newlines and tabs have no picture, so they must not be tested for a glyph and end up as
        // '?'.
        if (c.cp == '\n' || c.cp == '\t') {
        } else if (emoji && fonts.HasGlyph(Font::Emoji, cp)) {
            font = Font::Emoji;
        } else if (!fonts.HasGlyph(wanted, cp)) {
            // A following U+FE0E asks for text style, so the emoji face is not used even if it
            // alone has the character.
            if (next != kVariationText && fonts.HasGlyph(Font::Emoji, cp))
                font = Font::Emoji;
            else
                cp = kMissing;
        }
        float advance = cp == '\n' ? 0 : cp == '\t' ? fonts.Advance(wanted, ' ') * 4 : fonts.Advance(font, cp);
        out.push_back({cp, font, c.style, c.byte, advance});
    }
    return out;
}

/// Greedy line breaking at one size. Glyph x are pen positions within their line, before alignment.
class LineBreaker {
public:
    LineBreaker(const std::vector<Source>& src, float size, float width, bool wrap)
        : mSrc(src), mSize(size), mWidth(width), mWrap(wrap && Bounded(width)) {}

    void Run(std::vector<LaidGlyph>& glyphs, std::vector<LaidLine>& lines) {
        mGlyphs = &glyphs;
        mLines = &lines;
        glyphs.clear();
        lines.clear();
        // There is a line from the start, so empty text gives one line with no glyphs.
        lines.push_back({});
        for (const Source& s : mSrc)
            Add(s);
        Close(glyphs.size());
    }

private:
    void Add(const Source& s) {
        std::vector<LaidGlyph>& g = *mGlyphs;
        float adv = s.advance * mSize;
        if (s.cp == '\n') {
            // The newline glyph belongs to the line it ends, so the lines together cover every
            // glyph without gaps.
            Push(s, adv);
            Close(g.size());
            Open(g.size());
            return;
        }
        // A space does not start a new line but hangs past the edge. The last test places the
        // first glyph of a line however narrow the box is, so breaking makes progress.
        if (mWrap && !IsSpace(s.cp) && mPen + adv > mWidth + kFitSlack && g.size() > mLineStart) {
            if (mLastSpace && *mLastSpace >= mLineStart) {
                // Moves the word begun after the last space to a new line. With width 50 and
                // glyphs of 10, "ab cd" fills the line; for the next 'e', 'c' at 30 becomes 0, 'd'
                // 10, and the pen goes from 50 to 20.
                size_t restart = *mLastSpace + 1;
                float shift = restart < g.size() ? g[restart].x : mPen;
                float pen = mPen;
                // Must measure the old line before the loop below shifts the moved glyphs; Open
                // then resets the pen, hence the saved copy.
                Close(restart);
                Open(restart);
                mPen = pen;
                for (size_t i = restart; i < g.size(); ++i) {
                    g[i].x -= shift;
                    g[i].line = static_cast<uint32_t>(mLines->size() - 1);
                }
                mPen -= shift;
                // The moved part may still leave no room for a wide glyph: 40 already moved plus
                // 20 is over 50, so the word itself is broken below.
                if (!(mPen + adv > mWidth + kFitSlack && g.size() > mLineStart)) return Push(s, adv);
            }
            Close(g.size());
            Open(g.size());
        }
        Push(s, adv);
    }

    void Push(const Source& s, float adv) {
        LaidGlyph g;
        g.cp = s.cp;
        g.font = s.font;
        g.style = s.style;
        g.byte = s.byte;
        g.x = mPen;
        g.advance = adv;
        g.line = static_cast<uint32_t>(mLines->size() - 1);
        if (IsSpace(s.cp)) mLastSpace = mGlyphs->size();
        mGlyphs->push_back(g);
        mPen += adv;
    }

    void Open(size_t first) {
        mLines->push_back({});
        mLines->back().first = static_cast<uint32_t>(first);
        mLineStart = first;
        mLastSpace.reset();
        mPen = 0;
    }

    // The width ends at the last glyph that is not a space or newline, so trailing spaces do not
    // push centred or right-aligned text aside.
    void Close(size_t end) {
        LaidLine& line = mLines->back();
        line.count = static_cast<uint32_t>(end - line.first);
        float width = 0;
        for (size_t i = line.first; i < end; ++i) {
            const LaidGlyph& g = (*mGlyphs)[i];
            if (!IsSpace(g.cp) && g.cp != '\n') width = g.x + g.advance;
        }
        line.width = width;
    }

    const std::vector<Source>& mSrc;
    float mSize, mWidth;
    bool mWrap;
    std::vector<LaidGlyph>* mGlyphs = nullptr;
    std::vector<LaidLine>* mLines = nullptr;
    size_t mLineStart = 0;
    std::optional<size_t> mLastSpace;
    float mPen = 0;
};

struct Shape {
    float size, step, ascent, descent;
    Vec2 extent;
};

Shape LayOut(const std::vector<Source>& src, const TextStyle& style, const FontMetrics& m, float size, Vec2 box,
             std::vector<LaidGlyph>& glyphs, std::vector<LaidLine>& lines) {
    LineBreaker(src, size, box.x, style.wrap).Run(glyphs, lines);
    Shape s{size, m.lineHeight * size * style.lineSpacing, m.ascent * size, m.descent * size, {}};
    for (const LaidLine& l : lines)
        s.extent.x = std::max(s.extent.x, l.width);
    // Line spacing counts between lines only: three lines with step 24, ascent 15 and descent 5
    // are 48 + 20 = 68 high.
    s.extent.y = src.empty() ? 0 : s.step * static_cast<float>(lines.size() - 1) + s.ascent + s.descent;
    return s;
}

bool Fits(const Shape& s, Vec2 box) {
    bool wide = Bounded(box.x) && s.extent.x > box.x + kFitSlack;
    bool tall = Bounded(box.y) && s.extent.y > box.y + kFitSlack;
    return !wide && !tall;
}

float AlignShare(TextAlign a) { return a == TextAlign::Left ? 0 : a == TextAlign::Center ? 0.5f : 1; }
float AlignShare(TextVAlign a) { return a == TextVAlign::Top ? 0 : a == TextVAlign::Middle ? 0.5f : 1; }
} // namespace

bool TextLayout::Inked(char32_t cp) { return !IsSpace(cp) && cp != '\n' && !ZeroWidth(cp); }

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box, IFontRasterizer& fonts) {
    TextLayout out;
    ParsedText parsed = MarkupParser::Parse(text, style.markup, style.color);
    std::vector<Source> src = Resolve(parsed, style.font, fonts);
    FontMetrics metrics = fonts.Metrics(style.font == Font::Emoji ? Font::Body : style.font);
    Shape shape = LayOut(src, style, metrics, style.size, box, out.glyphs, out.lines);
    bool canShrink = style.shrinkToFit && style.minSize < style.size && (Bounded(box.x) || Bounded(box.y));
    if (canShrink && !Fits(shape, box)) {
        // `lo` is taken to fit without a test. If nothing tried fits, the text is set at minSize
        // and may overflow the box.
        float lo = style.minSize, hi = style.size;
        for (int i = 0; i < kShrinkSteps; ++i) {
            float mid = (lo + hi) / 2;
            if (Fits(LayOut(src, style, metrics, mid, box, out.glyphs, out.lines), box))
                lo = mid;
            else
                hi = mid;
        }
        // The last size tried may have been too large, and `out` holds its glyphs, so the chosen
        // size is laid out again.
        shape = LayOut(src, style, metrics, lo, box, out.glyphs, out.lines);
    }
    out.size = shape.size;
    out.extent = shape.extent;
    out.ascent = shape.ascent;
    out.descent = shape.descent;
    out.styles = std::move(parsed.styles);
    // Without a width limit, lines are aligned against the widest one.
    float blockW = Bounded(box.x) ? box.x : shape.extent.x;
    // Text taller than the box gives a negative origin: 30 in a box of 20, set to the middle,
    // starts at -5 and overflows evenly.
    out.origin.y = Bounded(box.y) ? (box.y - shape.extent.y) * AlignShare(style.valign) : 0;
    out.origin.x = Bounded(box.x) ? (box.x - shape.extent.x) * AlignShare(style.align) : 0;
    for (size_t i = 0; i < out.lines.size(); ++i) {
        LaidLine& line = out.lines[i];
        line.x = (blockW - line.width) * AlignShare(style.align);
        line.baseline = out.origin.y + shape.ascent + shape.step * static_cast<float>(i);
        for (uint32_t k = line.first; k < line.first + line.count; ++k)
            out.glyphs[k].x += line.x;
    }
    return out;
}

} // namespace hv
