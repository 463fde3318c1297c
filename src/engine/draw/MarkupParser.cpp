/*
 * Reads label text once from left to right and turns it into characters that each point at an
 * entry in a list of distinct looks. `Parse` offers each bracketed piece to `State`, which keeps a
 * colour stack, a bold depth and the strike settings; an accepted piece changes the state and
 * leaves no character behind. Whatever is refused goes through `DecodeUtf8` one character at a
 * time. The look is looked up again only after accepted markup, so plain stretches reuse the same
 * index.
 */
#include "engine/draw/MarkupParser.h"
#include <optional>
#include <string>

namespace hv {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

std::optional<Color> ParseHex(std::string_view hex, float keepAlpha) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : hex) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    // Six digits take the alpha handed in; with eight, the last two are the alpha. FF000080 gives
    // colour FF0000 and alpha 128 / 255, about 0.5.
    if (hex.size() == 6) return Color::Rgb(v, keepAlpha);
    return Color::Rgb(v >> 8, (v & 255) / 255.f);
}

// Only `a` is folded to lower case, so `b` must already be lower case, as the tag literals here
// are.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

/// The running state of the markup while the text is read.
class State {
public:
    // The label's own colour is the bottom of the stack and `PopColor` never removes it, so
    // `mColors.back()` is valid at any time.
    explicit State(Color base) { mColors.push_back(base); }

    RunStyle Current() const {
        RunStyle s;
        s.color = mColors.back();
        s.bold = mBold > 0;
        s.strike = mStrike;
        // Without a colour of its own the strike follows the text, so a colour change inside
        // struck text changes the line too.
        s.strikeColor = mStrikeColor ? *mStrikeColor : s.color;
        return s;
    }

    /// Applies `[...]` content; false when it is not markup.
    bool Bracket(std::string_view inner) {
        if (inner == "-") return PopColor();
        auto c = ParseHex(inner, mColors.back().a);
        if (!c) return false;
        mColors.push_back(*c);
        return true;
    }

    /// Applies `<...>` content; false when it is not a tag we know.
    bool Tag(std::string_view inner) {
        if (EqualsNoCase(inner, "b")) return ++mBold, true;
        // Bold is a depth, so nested tags need as many closings. It stops at 0: a stray closing
        // tag must not cancel the next opening one.
        if (EqualsNoCase(inner, "/b")) return mBold = mBold > 0 ? mBold - 1 : 0, true;
        if (EqualsNoCase(inner, "s")) return mStrike = true, mStrikeColor.reset(), true;
        if (EqualsNoCase(inner, "/s")) return mStrike = false, true;
        if (EqualsNoCase(inner, "/color")) return PopColor();
        if (auto value = Attribute(inner, "s color=")) {
            // A strike colour of six digits is opaque: unlike a text colour, it does not take over
            // the current alpha.
            auto c = ParseHex(*value, 1);
            if (!c) return false;
            mStrike = true;
            mStrikeColor = *c;
            return true;
        }
        if (auto value = Attribute(inner, "color=")) {
            auto c = ParseHex(*value, mColors.back().a);
            if (!c) return false;
            mColors.push_back(*c);
            return true;
        }
        return false;
    }

private:
    bool PopColor() {
        if (mColors.size() > 1) mColors.pop_back();
        return true;
    }
    static std::optional<std::string_view> Attribute(std::string_view inner, std::string_view prefix) {
        if (inner.size() <= prefix.size() || !EqualsNoCase(inner.substr(0, prefix.size()), prefix)) return std::nullopt;
        std::string_view v = inner.substr(prefix.size());
        // The size check keeps a lone quote mark from counting as both the opening and the closing
        // one.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        if (v.empty() || v.front() != '#') return std::nullopt;
        return v.substr(1);
    }

    std::vector<Color> mColors;
    int mBold = 0;
    bool mStrike = false;
    std::optional<Color> mStrikeColor;
};

constexpr size_t kMaxTag = 40; // longer bracketed text is never markup

uint16_t StyleIndex(std::vector<RunStyle>& styles, const RunStyle& s) {
    // The latest style is tried first, then the whole list, so returning to an earlier look reuses
    // its index. In `a[FF0000]b[-]c` the characters get styles 0, 1 and 0. The list must not be
    // empty on entry; `Parse` puts the plain look in first.
    if (styles.back() == s) return static_cast<uint16_t>(styles.size() - 1);
    for (size_t i = 0; i < styles.size(); ++i) {
        if (styles[i] == s) return static_cast<uint16_t>(i);
    }
    styles.push_back(s);
    return static_cast<uint16_t>(styles.size() - 1);
}
} // namespace

std::u32string ParsedText::Plain() const {
    std::u32string out;
    out.reserve(chars.size());
    for (const StyledChar& c : chars)
        out.push_back(c.cp);
    return out;
}

// `i` must be inside `s`. On damage it moves by one byte only, so the bytes after it are tried
// again as starts: a text ending in E2 82 gives two replacement characters.
char32_t MarkupParser::DecodeUtf8(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 further bytes. E2
    // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = cp << 6 | (c & 0x3F);
    }
    // Smallest value that needs each length. Anything below it was written with too many bytes,
    // such as C0 80 for 0, and counts as damaged, as do surrogates.
    static constexpr char32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
    bool bad = cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    if (bad) {
        ++i;
        return kReplacement;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

ParsedText MarkupParser::Parse(std::string_view text, bool markup, Color base) {
    ParsedText out;
    State state(base);
    out.styles.push_back(state.Current());
    uint16_t style = 0;
    size_t i = 0;
    while (i < text.size()) {
        char open = text[i];
        if (markup && (open == '[' || open == '<')) {
            char close = open == '[' ? ']' : '>';
            size_t end = text.find(close, i + 1);
            if (end != std::string_view::npos && end - i - 1 <= kMaxTag) {
                std::string_view inner = text.substr(i + 1, end - i - 1);
                bool applied = open == '[' ? state.Bracket(inner) : state.Tag(inner);
                if (applied) {
                    style = StyleIndex(out.styles, state.Current());
                    i = end + 1;
                    continue;
                }
            }
        }
        // Taken before decoding moves `i`. Offsets count the markup bytes too: in `[-]a` the
        // letter is at 3. A refused bracket passes through here alone, so markup later inside it
        // can still apply.
        auto at = static_cast<uint32_t>(i);
        char32_t cp = DecodeUtf8(text, i);
        out.chars.push_back({cp, at, style});
    }
    return out;
}

} // namespace hv
