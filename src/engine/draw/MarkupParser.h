#pragma once
// Splits label text into characters and the look of each, reading the colour and tag markup labels accept.
//
// Markup (only when enabled):
//   [RRGGBB]            colour, keeping the current alpha      [RRGGBBAA]  colour with alpha
//   [-]                 back to the colour before the last one (never below the label's own)
//   <b> </b>            the display face on and off
//   <s> <s color=#RRGGBB[AA]> </s>   strike-through, in the text colour or the one given; unclosed, it runs to the end
//   <color=#RRGGBB[AA]> </color>     the same as [..] and [-]
// Anything else in brackets, a malformed colour and an unknown tag stay as plain text. Damaged UTF-8 becomes U+FFFD.
#include "engine/Math.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace hv {

struct RunStyle {
    Color color;
    bool bold = false;
    bool strike = false;
    Color strikeColor;
    bool operator==(const RunStyle&) const = default;
};

struct StyledChar {
    char32_t cp = 0;
    uint32_t byte = 0;  // offset of the character in the source text
    uint16_t style = 0; // index into ParsedText::styles
};

struct ParsedText {
    std::vector<StyledChar> chars;
    std::vector<RunStyle> styles; // styles[0] is the plain look
    std::u32string Plain() const;
};

class MarkupParser {
public:
    static ParsedText Parse(std::string_view text, bool markup, Color base);
    /// Decodes one UTF-8 character at `i` and moves past it; a damaged sequence gives U+FFFD and one byte.
    static char32_t DecodeUtf8(std::string_view text, size_t& i);
};

} // namespace hv
