/*
 * Feeds short marked-up strings to the parser and looks at the text left over, the style a chosen
 * character points to, and the byte each character came from. The table probes one character per
 * row, so a string whose style changes part way can appear twice. Tags that are malformed or
 * unknown must come through as plain text, and damaged UTF-8 must not swallow what follows it.
 */
#include "engine/draw/MarkupParser.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

// The colour outside all tags, and the one that surplus [-] tags fall back to.
const Color kBase = Color::Rgb(0xFFFFFF);

// Turns code points back into bytes so that the parsed text can be compared with the literals in
// the table.
std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The shift binds tighter than the or. For U+00E8, c >> 6 is 3, giving C3, and the low
            // six bits are 28, giving A8.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // For U+1F600 the four parts are 0, 1F, 18 and 0, giving F0 9F 98 80, the bytes of the
            // table's last row.
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct Case {
    const char* input;
    const char* plain; // what is left as text
    // Counts characters of the plain text, not bytes, and not positions in the input.
    int probe;         // a character to check
    uint32_t rgb;      // its colour
    float alpha;
    bool bold = false;
    bool strike = false;
    uint32_t strikeRgb = 0; // and its strike colour, when struck
    float strikeAlpha = 1;
};

// GoogleTest finds this by overload and prints the input of a failing row instead of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.input << "\" at " << c.probe; }

class MarkupCases : public testing::TestWithParam<Case> {};

TEST_P(MarkupCases, Parse) {
    const Case& c = GetParam();
    ParsedText p = MarkupParser::Parse(c.input, true, kBase);
    EXPECT_EQ(Utf8(p.Plain()), c.plain);
    // Stops the test here if the text came out too short, because the next line indexes with the
    // probe.
    ASSERT_LT(static_cast<size_t>(c.probe), p.chars.size());
    // Characters hold an index into a list of styles, so the style takes two lookups.
    const RunStyle& s = p.styles[p.chars[static_cast<size_t>(c.probe)].style];
    EXPECT_EQ(s.color.Packed(), Color::Rgb(c.rgb, c.alpha).Packed());
    EXPECT_EQ(s.bold, c.bold);
    EXPECT_EQ(s.strike, c.strike);
    // Rows without a strike leave the strike colour at its default, which says nothing about the
    // parser.
    if (c.strike) EXPECT_EQ(s.strikeColor.Packed(), Color::Rgb(c.strikeRgb, c.strikeAlpha).Packed());
}

// Colours nest like a stack: in "[FF0000]a[00FF00]b[-]c" the [-] drops green, so c is red again.
// An eight-digit tag carries alpha in its last two digits, and 80 in hex is 128, hence 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupCases,
    testing::Values(
        Case{"plain", "plain", 0, 0xFFFFFF, 1}, Case{"[FF0000]red", "red", 0, 0xFF0000, 1},
        Case{"[ff8000]lower hex", "lower hex", 0, 0xFF8000, 1},
        Case{"[00FF0080]half", "half", 0, 0x00FF00, 128 / 255.f}, Case{"[FF0000]a[00FF00]b[-]c", "abc", 2, 0xFF0000, 1},
        Case{"[FF0000]a[-][-][-]b", "ab", 1, 0xFFFFFF, 1}, // popping past the base stays at the base
        Case{"[FF0000]a[-]b", "ab", 1, 0xFFFFFF, 1}, Case{"[GG0000]x", "[GG0000]x", 0, 0xFFFFFF, 1}, // not hex: text
        Case{"[FF00]x", "[FF00]x", 0, 0xFFFFFF, 1}, // wrong length: text
        Case{"[FF0000", "[FF0000", 0, 0xFFFFFF, 1}, // unclosed: text
        Case{"[b]x", "[b]x", 0, 0xFFFFFF, 1}, Case{"<b>Bold</b> no", "Bold no", 0, 0xFFFFFF, 1, true},
        Case{"<b>Bold</b> no", "Bold no", 5, 0xFFFFFF, 1, false}, Case{"<B>x", "x", 0, 0xFFFFFF, 1, true},
        Case{"<s color=#FF000080>was 100", "was 100", 6, 0xFFFFFF, 1, false, true, 0xFF0000, 128 / 255.f},
        Case{"<s color=#00FF00>x</s>y", "xy", 1, 0xFFFFFF, 1},
        Case{"[0000FF]<s>x", "x", 0, 0x0000FF, 1, false, true, 0x0000FF, 1}, // strike in the text colour
        Case{"<s color=red>x", "<s color=red>x", 0, 0xFFFFFF, 1},            // only hex colours
        Case{"<color=#FF0000>x</color>y", "xy", 1, 0xFFFFFF, 1},
        Case{"<i>x</i>", "<i>x</i>", 0, 0xFFFFFF, 1}, // unknown tags stay
        Case{"a < b > c", "a < b > c", 0, 0xFFFFFF, 1}, Case{"x\xC3\xA8y", "x\xC3\xA8y", 1, 0xFFFFFF, 1}, // UTF-8 kept
        Case{"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!", 0, 0xFFFFFF, 1}));

TEST(MarkupParser, OffLeavesEveryBracketAsText) {
    ParsedText p = MarkupParser::Parse("[FF0000]<b>x", false, kBase);
    // 8 characters of the colour tag, 3 of the bold tag and the x. All 12 share the one base
    // style.
    EXPECT_EQ(p.chars.size(), 12u);
    EXPECT_EQ(p.styles.size(), 1u);
}

TEST(MarkupParser, KeepsSourceOffsetsOfEachCharacter) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xA8 escape.
    ParsedText p = MarkupParser::Parse("[FF0000]a\xC3\xA8"
                                       "b",
                                       true, kBase);
    ASSERT_EQ(p.chars.size(), 3u);
    // The tag fills bytes 0 to 7, so a is at 8; the two-byte character takes 9 and 10, which puts
    // b at 11.
    EXPECT_EQ(p.chars[0].byte, 8u);
    EXPECT_EQ(p.chars[1].byte, 9u);
    EXPECT_EQ(p.chars[2].byte, 11u);
}

TEST(MarkupParser, DamagedUtf8BecomesReplacementCharacters) {
    // In order: a two-byte and a three-byte sequence cut short, a byte that UTF-8 does not use, an
    // overlong form, a surrogate, a value past U+10FFFF and a lone continuation byte. How many
    // replacement characters each one gives is left open; the first and the last character are
    // what is checked.
    const std::string bad[] = {"\xC3", "\xE2\x82", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"};
    for (const std::string& s : bad) {
        ParsedText p = MarkupParser::Parse(s + "z", true, kBase);
        ASSERT_FALSE(p.chars.empty()) << s.size();
        EXPECT_EQ(p.chars[0].cp, 0xFFFDu);
        EXPECT_EQ(p.chars.back().cp, U'z') << "the text after the damage survives";
    }
}

} // namespace
} // namespace hv
