/*
 * Checks text layout and text drawing with fake fonts whose advances are round numbers, so every
 * expected position can be worked out by hand. The layout tests call TextLayout::Build directly
 * and read back its lines, glyphs, extent and origin. The renderer tests put a GlyphAtlas over a
 * fake GPU and the same fonts, then read the quads that reach a DrawList. The fonts count the
 * glyphs they rasterise, which is how a test tells reused work from new work.
 */
#include "engine/draw/TextLayout.h"
#include "DrawFakes.h"
#include "engine/draw/TextRenderer.h"
#include <gtest/gtest.h>
#include <limits>

namespace hv {
namespace {

using test::FakeFonts;
// Used as the box height in the wrap cases, so that only the width can limit a line.
constexpr float kInf = std::numeric_limits<float>::infinity();

TextStyle Style(float size = 20) {
    TextStyle s;
    s.size = size;
    return s;
}

// Rebuilds the source text of each line from the glyphs' byte offsets. A glyph owns the bytes up
// to the next glyph's offset, or to the end of the text for the last one, so bytes that produced
// no glyph go with the glyph before them.
std::vector<std::string> Lines(const TextLayout& l, std::string_view text) {
    std::vector<std::string> out;
    for (const LaidLine& line : l.lines) {
        std::string s;
        for (uint32_t i = line.first; i < line.first + line.count; ++i) {
            size_t b = l.glyphs[i].byte;
            size_t e = i + 1 < l.glyphs.size() ? l.glyphs[i + 1].byte : text.size();
            s += text.substr(b, e - b);
        }
        // A line's slice can include the space or newline it broke at. For "a\nb" the first line
        // would otherwise compare as "a\n" instead of "a".
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n'))
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

// The {0, 0} box sets no limit here: the text stays on one line although the default style wraps.
TEST(TextLayout, MeasuresOneLineFromAdvancesAndMetrics) {
    FakeFonts fonts;
    TextLayout l = TextLayout::Build("ab c", Style(20), {0, 0}, fonts);
    // a, b: 10 each; space 5; c 10.
    EXPECT_FLOAT_EQ(l.extent.x, 35);
    EXPECT_FLOAT_EQ(l.extent.y, 20); // ascent + descent
    // The baseline is measured down from the top of the line, so 16 of the 20 units are ascent and
    // 4 are descent.
    EXPECT_FLOAT_EQ(l.lines[0].baseline, 16);
    // The extent is that of the text and not of the box, so empty text measures zero even in a 100
    // by 100 box.
    EXPECT_TRUE(TextLayout::Build("", Style(), {100, 100}, fonts).extent == (Vec2{0, 0}));
}

// One text, the box width to wrap it in, and the lines expected once trailing blanks are stripped
// as Lines does.
struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// WrapCase. It makes a failure name the text and width.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class WrapCases : public testing::TestWithParam<WrapCase> {};

// "aaa bbb" needs 30 + 5 + 30 = 65, so it fits in 100 but breaks at the space in 50. In "aa
// aaaaaaa" at 40 the long word first moves to a line of its own and only then splits into four
// letters and three, although one more letter would have fitted after "aa ".
TEST_P(WrapCases, BreaksLines) {
    FakeFonts fonts;
    const WrapCase& c = GetParam();
    TextLayout l = TextLayout::Build(c.text, Style(20), {c.width, kInf}, fonts);
    EXPECT_EQ(Lines(l, c.text), c.lines);
    for (const LaidLine& line : l.lines) {
        // A lone glyph cannot be split, so it may be wider than the box and is not checked. The
        // 0.01 absorbs float rounding.
        if (line.count > 1) EXPECT_LE(line.width, c.width + 0.01f);
    }
}

// Letters are 10 wide and spaces 5 at size 20.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, WrapCases,
    testing::Values(WrapCase{"aaa bbb", 100, {"aaa bbb"}}, WrapCase{"aaa bbb", 50, {"aaa", "bbb"}},
                    WrapCase{"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
                    WrapCase{"aaaaaaa", 30, {"aaa", "aaa", "a"}}, // a word wider than the box breaks between letters
                    WrapCase{"a\nb", 100, {"a", "b"}}, WrapCase{"a\n\nb", 100, {"a", "", "b"}},
                    WrapCase{"aaa  bbb", 40, {"aaa", "bbb"}}, // spaces at a break are not carried over
                    WrapCase{"aa aaaaaaa", 40, {"aa", "aaaa", "aaa"}}));

TEST(TextLayout, NoWrapKeepsOneLineAndAlignsInTheBox) {
    FakeFonts fonts;
    TextStyle s = Style(20);
    s.wrap = false;
    s.align = TextAlign::Right;
    s.valign = TextVAlign::Bottom;
    TextLayout l = TextLayout::Build("aaa bbb", s, {40, 100}, fonts);
    ASSERT_EQ(l.lines.size(), 1u);
    // The line is 65 wide in a box of 40, so right alignment starts it at -25: the overflow sticks
    // out on the left and x is not clamped to zero.
    EXPECT_FLOAT_EQ(l.lines[0].x, 40 - 65);
    // Vertical alignment moves the origin of the whole block, here 100 - 20 = 80.
    EXPECT_FLOAT_EQ(l.origin.y, 80);
    s.align = TextAlign::Center;
    s.valign = TextVAlign::Middle;
    l = TextLayout::Build("aa", s, {100, 100}, fonts);
    // A glyph's x already includes the alignment of its line: (100 - 20) / 2 = 40.
    EXPECT_FLOAT_EQ(l.glyphs[0].x, 40);
    EXPECT_FLOAT_EQ(l.origin.y, 40);
}

TEST(TextLayout, ShrinksToFitButNotBelowTheMinimum) {
    FakeFonts fonts;
    TextStyle s = Style(40);
    s.shrinkToFit = true;
    s.wrap = false;
    s.minSize = 10;
    TextLayout l = TextLayout::Build("aaaaaaaaaa", s, {100, 100}, fonts); // 200 wide at 40
    EXPECT_LE(l.extent.x, 100.01f);
    // Ten letters fit exactly at 20, half the starting size. The range lets the chosen size fall
    // slightly short of that, but never above it.
    EXPECT_GT(l.size, 19.f);
    EXPECT_LE(l.size, 20.f);
    // At the minimum of 10 these letters still need 500 units, so the size stops there and the
    // text overflows the box.
    l = TextLayout::Build(std::string(100, 'a'), s, {100, 100}, fonts);
    EXPECT_FLOAT_EQ(l.size, 10);
    l = TextLayout::Build("aa", s, {100, 100}, fonts);
    EXPECT_FLOAT_EQ(l.size, 40) << "text that fits keeps its size";
    // Wrapped text shrinks until its lines fit the height as well.
    s.wrap = true;
    // At 40 a word is 80 wide and two with a space need 170, so each word would take its own line
    // and six lines are far too tall for 60.
    l = TextLayout::Build("aaaa aaaa aaaa aaaa aaaa aaaa", s, {100, 60}, fonts);
    EXPECT_LE(l.extent.y, 60.01f);
    EXPECT_LE(l.extent.x, 100.01f);
}

TEST(TextLayout, EmojiComeFromTheEmojiFaceAndBoldFromDisplay) {
    FakeFonts fonts;
    TextLayout l =
        TextLayout::Build("a\xF0\x9F\x98\x80<b>b</b>\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x9D\xA4", Style(20), {}, fonts);
    // The tags make no glyphs either, so the five are the two letters, the emoji and the two
    // symbols.
    ASSERT_EQ(l.glyphs.size(), 5u) << "the variation selector takes no room";
    EXPECT_EQ(l.glyphs[0].font, Font::Body);
    EXPECT_EQ(l.glyphs[1].font, Font::Emoji);
    EXPECT_EQ(l.glyphs[2].font, Font::Display);
    EXPECT_EQ(l.glyphs[3].font, Font::Emoji); // U+2764 asked for as emoji
    EXPECT_EQ(l.glyphs[4].font, Font::Emoji); // and missing from the text face
    // The emoji advances by 20, twice a letter, and the bold letter starts after it.
    EXPECT_FLOAT_EQ(l.glyphs[2].x, 10 + 20);
    l = TextLayout::Build("\xF0\x9F\x98\x81", Style(20), {}, fonts); // in no face at all
    EXPECT_EQ(l.glyphs[0].cp, U'?');
}

TEST(TextRenderer, MeasureAgreesWithLayoutAndIsCached) {
    test::FakeRenderer gpu;
    FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 256, 2);
    TextRenderer text(fonts, atlas);
    // Wrapped at 50 the text makes two lines: 20 for the first and 25 more for the second gives
    // 45.
    EXPECT_EQ(text.Measure("aaa bbb", Style(20), 50), (Vec2{30, 45}));
    EXPECT_EQ(text.Measure("aaa bbb", Style(20)), (Vec2{65, 20}));
    // The wrap width is part of what identifies a cached layout, so one text measured at two
    // widths takes two entries. Repeating the first call below adds none.
    EXPECT_EQ(text.CachedCount(), 2u);
    text.Measure("aaa bbb", Style(20), 50);
    EXPECT_EQ(text.CachedCount(), 2u);
}

TEST(TextRenderer, DrawsAtTheRealPixelSizeOnWholePixels) {
    test::FakeRenderer gpu;
    FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 512, 2);
    TextRenderer text(fonts, atlas);
    DrawList list;
    // The box is already in pixels and is only rounded, from 10.4 and 20.6 to 10 and 21. The scale
    // of 1.5 applies to the text alone, turning size 20 into 30 px.
    text.Draw(list, "ab", Style(20), {10.4f, 20.6f, 200, 100}, 1.5f);
    ASSERT_EQ(list.Vertices().size(), 8u);
    const Vertex& v = list.Vertices()[0];
    EXPECT_EQ(v.x, 10);           // box corner rounded, pen at 0
    EXPECT_EQ(v.y, 21 + 24 - 24); // baseline 16 units = 24 px, glyph 24 px tall
    EXPECT_EQ(list.Vertices()[4].x, 10 + 15) << "second glyph at 10 units = 15 px";
    EXPECT_EQ(list.Vertices()[1].x - v.x, 15) << "rasterised at 30 px, not scaled";
}

TEST(TextRenderer, UnchangedTextReusesItsQuads) {
    test::FakeRenderer gpu;
    FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 512, 2);
    TextRenderer text(fonts, atlas);
    DrawList first, second;
    text.Draw(first, "[FF0000]hello", Style(20), {0, 0, 200, 50}, 1);
    int rasterized = fonts.rasterized;
    // Only the position and the tint differ from the first call; the box size, style and scale
    // must match for the layout to be reused.
    text.Draw(second, "[FF0000]hello", Style(20), {50, 50, 200, 50}, 1, Color{1, 1, 1, 0.5f});
    EXPECT_EQ(fonts.rasterized, rasterized);
    EXPECT_EQ(text.CachedCount(), 1u) << "moving the box is not a new layout";
    ASSERT_EQ(first.Vertices().size(), second.Vertices().size());
    EXPECT_EQ(second.Vertices()[0].x, first.Vertices()[0].x + 50);
    // The red comes from the markup and the half alpha from the tint, so a tint can change without
    // a new layout.
    EXPECT_EQ(second.Vertices()[0].rgba, (Color{1, 0, 0, 0.5f}.Packed())) << "tint multiplies";
}

TEST(TextRenderer, AHeldLayoutIsDrawnAgainWhileKeptAndNeverTakenForAnother) {
    test::FakeRenderer gpu;
    FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 512, 2);
    TextRenderer text(fonts, atlas);
    DrawList first, again;
    // Held names a cached layout by its slot, and DrawAgain must refuse it once that slot no
    // longer holds the same layout.
    const TextRenderer::Held held = text.Draw(first, "hello", Style(20), {0, 0, 200, 50}, 1);
    ASSERT_TRUE(text.DrawAgain(again, held, {30, 0, 200, 50}));
    ASSERT_EQ(again.Vertices().size(), first.Vertices().size());
    EXPECT_EQ(again.Vertices()[0].x, first.Vertices()[0].x + 30);

    // Drawn again each time, it stays while more new texts than the cache holds come and go.
    const auto fill = [&](const char* prefix, bool drawAgain) {
        bool kept = true;
        // The prefix and number make each text new to the cache, and there are eight more of them
        // than it has room for, so an entry that goes unused is pushed out.
        for (size_t i = 0; i < TextRenderer::kCacheSize + 8; ++i) {
            text.Measure(prefix + std::to_string(i), Style(20));
            DrawList list;
            if (drawAgain) kept = kept && text.DrawAgain(list, held, {0, 0, 200, 50});
        }
        return kept;
    };
    EXPECT_TRUE(fill("counted ", true)) << "drawing again is a use";
    EXPECT_EQ(text.CachedCount(), TextRenderer::kCacheSize);
    fill("pushed ", false);
    DrawList gone;
    EXPECT_FALSE(text.DrawAgain(gone, held, {0, 0, 200, 50})) << "its slot holds another text now";
    EXPECT_TRUE(gone.Vertices().empty());

    // Neither a cleared cache nor another renderer's slot of the same number passes for it.
    const TextRenderer::Held next = text.Draw(first, "hello", Style(20), {0, 0, 200, 50}, 1);
    text.ClearCache();
    EXPECT_FALSE(text.DrawAgain(gone, next, {0, 0, 200, 50}));
    // Gives the cleared cache a live entry again, so the refusal below does not rest on the cache
    // being empty.
    text.Measure("filler", Style(20));
    TextRenderer other(fonts, atlas);
    const TextRenderer::Held theirs = other.Draw(first, "other", Style(20), {0, 0, 200, 50}, 1);
    EXPECT_EQ(theirs.slot, 0u);
    EXPECT_FALSE(text.DrawAgain(gone, theirs, {0, 0, 200, 50}));
    // The same list went through all three refusals, so a refused call adds no quads.
    EXPECT_TRUE(gone.Vertices().empty());
}

// Glyphs made ahead, a few at a time: stopped after any glyph, outline pass or not, calls again make the rest and
// say so once they have, with nothing made twice.
TEST(TextRenderer, PreparingGlyphsStopsWhenAskedAndGoesOnFromThere) {
    for (float outline : {0.0f, 2.0f}) {
        TextStyle s = Style(20);
        s.outlineWidth = outline;
        test::FakeRenderer gpu;
        FakeFonts whole;
        GlyphAtlas wholeAtlas(gpu, whole, 512, 2);
        // With no stop condition one call makes everything, which gives the total that the stepped
        // runs are compared with.
        ASSERT_TRUE(TextRenderer(whole, wholeAtlas).PrepareGlyphs("ab cd", s, 1));
        for (int each = 1; each <= whole.rasterized; ++each) {
            SCOPED_TRACE(testing::Message() << "outline " << outline << ", " << each << " a call");
            FakeFonts fonts;
            GlyphAtlas atlas(gpu, fonts, 512, 2);
            TextRenderer text(fonts, atlas);
            int calls = 0;
            // The bound on calls ends the loop even if PrepareGlyphs never reports that it is
            // done.
            for (bool done = false; !done && calls <= whole.rasterized; ++calls) {
                const int before = fonts.rasterized;
                // The allowance is counted from the start of this call, so each call may make that
                // many new glyphs.
                done = text.PrepareGlyphs("ab cd", s, 1, [&] { return fonts.rasterized - before >= each; });
            }
            EXPECT_EQ(fonts.rasterized, whole.rasterized);
            // This is a division rounded up: a total of 4 at 3 a call takes 2 calls. At 2 a call
            // it also takes 2, so the call that makes the last glyph must itself return true.
            EXPECT_EQ(calls, (whole.rasterized + each - 1) / each);
        }
    }
}

TEST(TextRenderer, OutlineGoesUnderTheGlyphsAndStrikeOver) {
    test::FakeRenderer gpu;
    FakeFonts fonts;
    GlyphAtlas atlas(gpu, fonts, 512, 2);
    TextRenderer text(fonts, atlas);
    TextStyle s = Style(20);
    s.outlineWidth = 2;
    s.outlineColor = Color::Rgb(0x000000);
    DrawList list;
    text.Draw(list, "<s color=#00FF00>ab cd ", s, {0, 0, 500, 50}, 1);
    // 4 outlines, 4 glyphs, one strike line from the first to the last struck letter.
    ASSERT_EQ(list.Vertices().size(), 9u * 4);
    EXPECT_EQ(list.Vertices()[0].rgba, Color::Rgb(0).Packed());
    // Vertices 0 to 15 are the outlines, 16 to 31 the glyphs and 32 to 35 the strike. The glyphs
    // stay white because the colour in the tag applies to the strike alone.
    EXPECT_EQ(list.Vertices()[16].rgba, Color::Rgb(0xFFFFFF).Packed());
    const Vertex* strike = &list.Vertices()[32];
    EXPECT_EQ(strike->rgba, Color::Rgb(0x00FF00).Packed());
    // The strike spans 10 + 10 + 5 + 10 + 10 = 45. It crosses the inner space but leaves out the
    // trailing one.
    EXPECT_EQ(strike[1].x - strike[0].x, 45);
    EXPECT_EQ(list.Batches().back().texture, 0u);
}

} // namespace
} // namespace hv
